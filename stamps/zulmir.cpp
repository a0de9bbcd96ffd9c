// zulmir: the toolset's version stamp. The program's only content is the
// version string; it prints nothing and ends with exit status 2.

// Kept in the executable's data even in optimised builds: `used` stops the
// compiler and the linker from dropping it, and the volatile store of its
// address stops the main routine's reference from being optimised away.
[[gnu::used]] static const char kVersionStamp[] = "ZUL / MIR 01.05.01, 0000000";

int main() {
  const char* volatile stamp = kVersionStamp;
  (void)stamp;
  return 2;
}
