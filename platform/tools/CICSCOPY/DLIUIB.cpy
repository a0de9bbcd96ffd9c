      *    DL/I USER INTERFACE BLOCK: THE ADDRESS OF THE PCB LIST AND THE
      *    RESPONSE OF THE LAST DL/I CALL OF A CICS PROGRAM.
       01  DLIUIB.
           02  UIBPCBAL              PIC S9(8)  COMP.
           02  UIBRCODE.
               03  UIBFCTR           PIC X(1).
               03  UIBDLTR           PIC X(1).
