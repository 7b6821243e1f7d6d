// The system edit's reading messages.
#include "EditReads.h"

// Matches the message against a fixed list that the number field's and memo's ReadsOnly share; any
// message not listed, WM_GETTEXT included, gets false.
bool EditReadsOnly(UINT Message) {
  switch (Message) {
  case EM_GETSEL:
  case EM_GETLINE:
  case EM_GETLINECOUNT:
  case EM_GETFIRSTVISIBLELINE:
  case EM_GETLIMITTEXT:
  case EM_GETMODIFY:
  case EM_GETRECT:
  case EM_GETMARGINS:
  case EM_GETTHUMB:
  case EM_GETPASSWORDCHAR:
  case EM_LINEINDEX:
  case EM_LINELENGTH:
  case EM_LINEFROMCHAR:
  case EM_POSFROMCHAR:
  case EM_CHARFROMPOS:
  case EM_CANUNDO: return true;
  default: return false;
  }
}
