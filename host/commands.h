// The vrx subcommands. Each takes the arguments after the subcommand name
// (argv[0] is the subcommand) and returns the process exit status.
#pragma once

int runGenerateCommand(int argc, char** argv);
int runImportCommand(int argc, char** argv);
int runExportCommand(int argc, char** argv);
int runDocumentCommand(int argc, char** argv);
