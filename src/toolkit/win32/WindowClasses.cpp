// Window procedures: native messages decoded once and handed to the toolkit core.
#include "WindowClasses.h"

#include "Accessible.h"
#include "BitBtnPainter.h"
#include "Boundary.h"
#include "MessageDialog.h"
#include "Unicode.h"
#include "Win32WidgetSet.h"

#include "core/Buttons.h"
#include "core/ExtCtrls.h"
#include "core/Forms.h"
#include "core/Mask.h"
#include "core/StdCtrls.h"

#include <algorithm>
#include <map>
#include <string>

const wchar_t* const AppWindowClass = L"TApplication";

namespace {

WNDPROC BaseButtonProc = nullptr;
WNDPROC BaseEditProc = nullptr;
WNDPROC BaseStaticProc = nullptr;
// Above zero while the backend itself changes an edit's text or selection: such messages are the
// program's own, not another program's.
int ProgramEdits = 0;
// Posted to the number field when its native text changed by itself, to show the cells again.
constexpr UINT ShowCellsMessage = WM_APP + 1;

// Runs core handling for one message; an error is reported and the message loop goes on.
template <class THandling> void Guarded(THandling&& Handling) {
  if (Application) Application->Dispatch(Handling);
}

void RepaintButtons(TForm& Form) {
  for (TWinControl* Control : Form.TabList())
    if (dynamic_cast<TBitBtn*>(Control)) ::InvalidateRect(HandleOf(*Control), nullptr, FALSE);
}

// The native focus moved to a control: the user clicked it (the program's moves are known already).
void NoteFocus(HWND Window) {
  auto* Control = dynamic_cast<TWinControl*>(ControlOf(Window));
  TForm* Form = Control ? Control->ParentForm() : nullptr;
  if (!Form) return;
  if (Form->ActiveControl() != Control) Guarded([&] { Form->DoFocusChanged(*Control, true); });
  RepaintButtons(*Form);
}

// Messages a container (form or panel) receives on behalf of its children.
bool ContainerMessage(UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
  switch (Message) {
  case WM_COMMAND:
    if (HIWORD(WParam) == BN_CLICKED)
      if (TControl* Child = ControlOf(reinterpret_cast<HWND>(LParam))) Guarded([&] { Child->DoClick(); });
    // Whatever changed the number field's text behind its model, the model's cells come back.
    if (HIWORD(WParam) == EN_CHANGE && ProgramEdits == 0 &&
        dynamic_cast<TMaskEdit*>(ControlOf(reinterpret_cast<HWND>(LParam))))
      ::PostMessageW(reinterpret_cast<HWND>(LParam), ShowCellsMessage, 0, 0);
    Result = 0;
    return true;
  case WM_DRAWITEM: {
    const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
    if (auto* Button = dynamic_cast<TBitBtn*>(ControlOf(Item.hwndItem))) {
      PaintBitBtn(*Button, Item, Button->ParentForm()->FramedButton() == Button);
      Result = TRUE;
      return true;
    }
    return false;
  }
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLOREDIT:
    if (TControl* Child = ControlOf(reinterpret_cast<HWND>(LParam))) {
      const HDC Dc = reinterpret_cast<HDC>(WParam);
      ::SetTextColor(Dc, ColorRefOf(Child->EffectiveFont().Color));
      ::SetBkColor(Dc, ColorRefOf(Child->Color));
      Result = reinterpret_cast<LRESULT>(Win32().BrushOf(Child->Color));
      return true;
    }
    return false;
  default: return false;
  }
}

// Scrolls the form's children when the client area is lower than the bottom panels.
void ScrollForm(HWND Window, int Request) {
  SCROLLINFO Info{sizeof(Info), SIF_ALL, 0, 0, 0, 0, 0};
  ::GetScrollInfo(Window, SB_VERT, &Info);
  int Position = Info.nPos;
  switch (Request) {
  case SB_LINEUP: Position -= 8; break;
  case SB_LINEDOWN: Position += 8; break;
  case SB_PAGEUP: Position -= static_cast<int>(Info.nPage); break;
  case SB_PAGEDOWN: Position += static_cast<int>(Info.nPage); break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: Position = Info.nTrackPos; break;
  default: break;
  }
  Position = std::max(0, std::min(Position, Info.nMax - static_cast<int>(Info.nPage) + 1));
  if (Position == Info.nPos) return;
  ::ScrollWindowEx(Window, 0, Info.nPos - Position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  ::SetScrollPos(Window, SB_VERT, Position, TRUE);
}

// Layout starts from an unscrolled client area.
void Unscroll(HWND Window) {
  const int Position = ::GetScrollPos(Window, SB_VERT);
  if (Position == 0) return;
  ::ScrollWindowEx(Window, 0, Position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE);
  ::SetScrollPos(Window, SB_VERT, 0, FALSE);
}

LRESULT FormMessage(TForm& Form, HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_ACTIVATE:
    if (LOWORD(WParam) == WA_INACTIVE) return 0;
    Guarded([&] { Form.DoActivate(); });
    if (Form.ActiveControl()) // Windows would give the focus to the form itself
      ::SetFocus(HandleOf(*Form.ActiveControl()));
    return 0;
  case WM_SETFOCUS:
    if (Form.ActiveControl()) ::SetFocus(HandleOf(*Form.ActiveControl()));
    return 0;
  case WM_CLOSE: Guarded([&] { Form.Close(); }); return 0;
  case WM_SYSCOMMAND:
    if ((WParam & 0xFFF0) != SC_MINIMIZE) break;
    Win32().MinimizeApp();
    return 0;
  case WM_QUERYENDSESSION: return TRUE;
  case WM_ENDSESSION:
    if (WParam) // Windows is ending the user's work: stop at once, without the close notice
      ::ExitProcess(0);
    return 0;
  case WM_SIZE:
    if (WParam != SIZE_MINIMIZED) {
      Unscroll(Window);
      Guarded([&] { Form.DoResize(LOWORD(LParam), HIWORD(LParam)); });
    }
    return 0;
  case WM_VSCROLL: ScrollForm(Window, LOWORD(WParam)); return 0;
  // A change of the system colours or theme (a high-contrast switch brings both) repaints every part.
  case WM_SYSCOLORCHANGE:
  case WM_THEMECHANGED: RepaintInSystemColours(Window); break;
  case WM_SETTINGCHANGE:
    if (WParam == SPI_SETHIGHCONTRAST) RepaintInSystemColours(Window);
    break;
  default: break;
  }
  LRESULT Result = 0;
  if (ContainerMessage(Message, WParam, LParam, Result)) return Result;
  return ::DefWindowProcW(Window, Message, WParam, LParam);
}

LRESULT CALLBACK FormProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (auto* Form = dynamic_cast<TForm*>(ControlOf(Window)))
    return FormMessage(*Form, Window, Message, WParam, LParam);
  return ::DefWindowProcW(Window, Message, WParam, LParam);
}

// Assistive technology asks each control's window what it is; the core's facts answer.
bool AnswerAccessibility(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
  if (Message != WM_GETOBJECT) return false;
  Result = AnswerGetObject(Window, WParam, LParam);
  return Result != 0;
}

LRESULT CALLBACK PanelProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerAccessibility(Window, Message, WParam, LParam, Answer)) return Answer;
  auto* Panel = dynamic_cast<TPanel*>(ControlOf(Window));
  if (Panel && Message == WM_PAINT) {
    PAINTSTRUCT Paint;
    const HDC Dc = ::BeginPaint(Window, &Paint);
    if (Panel->BevelOuter == bvRaised) {
      RECT Client;
      ::GetClientRect(Window, &Client);
      ::DrawEdge(Dc, &Client, BDR_RAISEDINNER, BF_RECT);
    }
    ::EndPaint(Window, &Paint);
    return 0;
  }
  LRESULT Result = 0;
  if (Panel && ContainerMessage(Message, WParam, LParam, Result)) return Result;
  return ::DefWindowProcW(Window, Message, WParam, LParam);
}

// The window that takes the activation from the task-bar window: the open box, else the main window.
HWND ActivationTarget(const TForm* Main) {
  if (const HWND Box = OpenMessageDialog(); Box && ::IsWindowVisible(Box)) return Box;
  if (Main && Main->Handle() && ::IsWindowEnabled(HandleOf(*Main)) && ::IsWindowVisible(HandleOf(*Main)))
    return HandleOf(*Main);
  return nullptr;
}

// The application window stands for the program on the task bar: it passes closing on, and
// minimising and restoring it take the program's windows off the screen and back.
LRESULT AppSysCommand(HWND Window, WPARAM WParam, LPARAM LParam, const TForm* Main) {
  switch (WParam & 0xFFF0) {
  case SC_CLOSE:
    if (Main && Main->Handle()) ::PostMessageW(HandleOf(*Main), WM_CLOSE, 0, 0);
    return 0;
  case SC_MINIMIZE: Win32().MinimizeApp(); return 0;
  case SC_RESTORE:
    if (!::IsIconic(Window)) return 0;
    ::DefWindowProcW(Window, WM_SYSCOMMAND, WParam, LParam);
    Win32().RestoreApp();
    return 0;
  default: return ::DefWindowProcW(Window, WM_SYSCOMMAND, WParam, LParam);
  }
}

LRESULT CALLBACK AppProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  const TForm* Main = Application ? Application->MainForm() : nullptr;
  switch (Message) {
  case EscapedErrorMessage: ShowEscapedError(); return 0;
  case WM_CLOSE: return AppSysCommand(Window, SC_CLOSE, 0, Main);
  case WM_SYSCOMMAND: return AppSysCommand(Window, WParam, LParam, Main);
  case WM_ACTIVATE:
    if (LOWORD(WParam) == WA_INACTIVE || ::IsIconic(Window)) break;
    if (const HWND Target = ActivationTarget(Main)) ::SetActiveWindow(Target);
    return 0;
  default: break;
  }
  return ::DefWindowProcW(Window, Message, WParam, LParam);
}

LRESULT CALLBACK LabelProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerAccessibility(Window, Message, WParam, LParam, Answer)) return Answer;
  return ::CallWindowProcW(BaseStaticProc, Window, Message, WParam, LParam);
}

// Messages by which a user or another program acts on a control: keys, characters, mouse buttons,
// commands and text changes.
bool IsInput(UINT Message) {
  switch (Message) {
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_CHAR:
  case WM_UNICHAR:
  case WM_IME_CHAR:
  case WM_IME_COMPOSITION:
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_MBUTTONDOWN:
  case WM_CONTEXTMENU:
  case BM_CLICK:
  case WM_SETTEXT:
  case EM_REPLACESEL:
  case EM_SETSEL:
  case WM_PASTE:
  case WM_CUT:
  case WM_CLEAR:
  case WM_UNDO:
  case EM_UNDO: return true;
  default: return false;
  }
}

// While a box is open, input from anywhere (a posted click, another program's text) is dropped
// before the native control can act on it; the program's own updates still go through.
bool InputBlocked(HWND Window, UINT Message) {
  if (ProgramEdits > 0 || !IsInput(Message)) return false;
  const TControl* Control = ControlOf(Window);
  return Control && !Control->AcceptsInput();
}

LRESULT CALLBACK ButtonProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerAccessibility(Window, Message, WParam, LParam, Answer)) return Answer;
  if (InputBlocked(Window, Message)) return 0;
  const LRESULT Result = ::CallWindowProcW(BaseButtonProc, Window, Message, WParam, LParam);
  if (Message == WM_SETFOCUS) NoteFocus(Window);
  return Result;
}

// The cell under a point of the number field (the cell count when right of the text). The edit
// answers the nearest character boundary, so a click on a cell's right half names the next cell.
// A point outside the field (a drag that left it) counts where it lies across: left of the field is
// the first cell, right of it after the last; the edit itself answers -1 for such points.
int CellAt(HWND Edit, LPARAM Point) {
  RECT Client{};
  ::GetClientRect(Edit, &Client);
  const int X = std::clamp<int>(static_cast<short>(LOWORD(Point)), 0, std::max<int>(Client.right - 1, 0));
  const int Y = std::max<int>(Client.bottom / 2, 0);
  const auto Inside = static_cast<LPARAM>(MAKELONG(X, Y));
  const auto Answer = ::SendMessageW(Edit, EM_CHARFROMPOS, 0, Inside);
  if (Answer == -1) return X == 0 ? 0 : TMaskModel::CellCount;
  int Cell = std::min<int>(LOWORD(Answer), TMaskModel::CellCount);
  if (Cell > 0) {
    const auto Start = ::SendMessageW(Edit, EM_POSFROMCHAR, static_cast<WPARAM>(Cell), 0);
    if (Start != -1 && static_cast<short>(LOWORD(Start)) > X) --Cell;
  }
  return Cell;
}

// A selection set on the edit from outside (EM_SETSEL) goes into the model, which the edit then shows.
void SelectFromOutside(TMaskEdit& Edit, WPARAM WParam, LPARAM LParam) {
  constexpr int Cells = TMaskModel::CellCount;
  const auto Start = static_cast<int>(WParam);
  auto End = static_cast<int>(LParam);
  if (Start == -1) return; // deselects: the model keeps its one-cell cursor
  const int First = std::clamp(std::min(Start, End < 0 ? Cells : End), 0, Cells);
  const int Last = std::clamp(End < 0 ? Cells : std::max(Start, End), 0, Cells);
  Guarded([&] { Edit.DoSelectCells(First, Last - First); });
}

// After the native context menu: a selection it made by itself ("Select All") goes into the model.
void TakeNativeSelection(TMaskEdit& Edit, HWND Window) {
  DWORD Start = 0;
  DWORD End = 0;
  ::CallWindowProcW(BaseEditProc, Window, EM_GETSEL, reinterpret_cast<WPARAM>(&Start),
                    reinterpret_cast<LPARAM>(&End));
  const TMaskModel& Model = Edit.Model();
  if (static_cast<int>(Start) != Model.SelStart() ||
      static_cast<int>(End) != Model.SelStart() + Model.SelLength())
    Guarded([&] { Edit.DoSelectCells(static_cast<int>(Start), static_cast<int>(End - Start)); });
}

// A drag selects the cells from the pressed one to the one under the mouse, both included.
void DragTo(TMaskEdit& Edit, int Anchor, int Cell) {
  const int First = std::min(Anchor, Cell);
  const int After = std::min(std::max(Anchor, Cell) + 1, TMaskModel::CellCount);
  Guarded([&] { Edit.DoSelectCells(First, After - First); });
}

// A UTF-16 unit typed (WM_CHAR, WM_IME_CHAR): a surrogate pair makes one character.
void TypeUnit(TMaskEdit& Edit, WPARAM WParam) {
  static wchar_t HighSurrogate = 0;
  const auto Unit = static_cast<wchar_t>(WParam);
  if (Unit >= 0xD800 && Unit < 0xDC00) {
    HighSurrogate = Unit;
    return;
  }
  char32_t Char = Unit;
  if (Unit >= 0xDC00 && Unit < 0xE000 && HighSurrogate)
    Char = 0x10000 + ((static_cast<char32_t>(HighSurrogate) - 0xD800) << 10) + (Unit - 0xDC00);
  HighSurrogate = 0;
  Guarded([&] { Edit.DoChar(Char); });
}

// Text set from outside (assistive technology, automation) goes into the model as the program's
// own would; the answer tells whether it was taken.
LRESULT SetTextFromOutside(TMaskEdit& Edit, LPARAM LParam) {
  const auto* Chars = reinterpret_cast<const wchar_t*>(LParam);
  bool Taken = false;
  Guarded([&] { Taken = Edit.DoSetText(Chars ? Narrow(Chars) : std::string()); });
  return Taken;
}

// The number field is a view of its cell model: the native edit never changes the text itself.
// Other programs' ways in are typed keys too: WM_SETTEXT sets the text as the program does,
// EM_REPLACESEL pastes at the cursor, WM_UNICHAR and WM_IME_CHAR type characters.
LRESULT MaskEditMessage(TMaskEdit& Edit, HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  static int DragAnchor = 0;
  switch (Message) {
  case WM_CHAR:
  case WM_IME_CHAR: TypeUnit(Edit, WParam); return 0;
  case WM_UNICHAR:
    if (WParam == UNICODE_NOCHAR) return TRUE; // asks whether the window takes WM_UNICHAR
    Guarded([&] { Edit.DoChar(static_cast<char32_t>(WParam)); });
    return FALSE;
  // The edit would insert a composition's result itself; the system's handling sends it as WM_IME_CHAR.
  case WM_IME_STARTCOMPOSITION:
  case WM_IME_COMPOSITION:
  case WM_IME_ENDCOMPOSITION: return ::DefWindowProcW(Window, Message, WParam, LParam);
  case WM_SETTEXT:
    if (ProgramEdits > 0) break;
    return SetTextFromOutside(Edit, LParam);
  case EM_REPLACESEL:
    if (const auto* Chars = reinterpret_cast<const wchar_t*>(LParam))
      Guarded([&] { Edit.DoInsertText(Narrow(Chars)); });
    return 0;
  case ShowCellsMessage: Guarded([&] { Edit.DoViewChanged(); }); return 0;
  case WM_KEYDOWN: return 0; // what the form's router declined, the field ignores
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    if (!Edit.AcceptsInput()) return 0;
    DragAnchor = CellAt(Window, LParam);
    Guarded([&] {
      if (TForm* Form = Edit.ParentForm(); Form && Form->ActiveControl() != &Edit)
        Form->DoFocusChanged(Edit, true);
      Edit.DoClickCell(DragAnchor);
    });
    ::SetCapture(Window);
    return 0;
  case WM_MOUSEMOVE:
    if (::GetCapture() == Window && (WParam & MK_LBUTTON) && DragAnchor < TMaskModel::CellCount)
      if (const int Cell = CellAt(Window, LParam); Cell != DragAnchor) DragTo(Edit, DragAnchor, Cell);
    return 0;
  case WM_LBUTTONUP:
    if (::GetCapture() == Window) ::ReleaseCapture();
    return 0;
  case EM_SETSEL:
    if (ProgramEdits > 0) break;
    SelectFromOutside(Edit, WParam, LParam);
    return 0;
  case WM_MBUTTONDOWN: return 0; // Wine's edit pastes the X selection itself on a middle click
  case WM_CONTEXTMENU: {
    if (!Edit.AcceptsInput()) return 0;
    const LRESULT Result = ::CallWindowProcW(BaseEditProc, Window, Message, WParam, LParam);
    TakeNativeSelection(Edit, Window);
    return Result;
  }
  case WM_PASTE: Guarded([&] { Edit.DoPaste(); }); return 0;
  case WM_CUT: Guarded([&] { Edit.DoCut(); }); return 0;
  case WM_COPY: Guarded([&] { Edit.DoCopy(); }); return 0;
  case WM_CLEAR: Guarded([&] { Edit.DoClear(); }); return 0;
  case WM_UNDO:
  case EM_UNDO: Guarded([&] { Edit.DoUndo(); }); return 0;
  case EM_CANUNDO: return Edit.CanUndo(); // enables the context menu's Undo
  case WM_SETFOCUS: {
    const LRESULT Result = ::CallWindowProcW(BaseEditProc, Window, Message, WParam, LParam);
    NoteFocus(Window);
    ShowEditSelection(Window, Edit.Model().SelStart(), Edit.Model().SelStart() + Edit.Model().SelLength());
    return Result;
  }
  default: break;
  }
  return ::CallWindowProcW(BaseEditProc, Window, Message, WParam, LParam);
}

LRESULT CALLBACK EditProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (LRESULT Answer = 0; AnswerAccessibility(Window, Message, WParam, LParam, Answer)) return Answer;
  if (auto* Edit = dynamic_cast<TMaskEdit*>(ControlOf(Window)))
    return MaskEditMessage(*Edit, Window, Message, WParam, LParam);
  if (InputBlocked(Window, Message)) return 0;
  const LRESULT Result = ::CallWindowProcW(BaseEditProc, Window, Message, WParam, LParam);
  if (Message == WM_SETFOCUS) NoteFocus(Window);
  return Result;
}

// A system control's class under our name, so tools see the toolkit's class, with our procedure.
WNDPROC Superclass(const wchar_t* Base, const wchar_t* Name, WNDPROC Procedure, bool DoubleClicks) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  ::GetClassInfoExW(nullptr, Base, &Class);
  const WNDPROC BaseProcedure = Class.lpfnWndProc;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.lpszClassName = Name;
  if (!DoubleClicks) // a double click on a button is two presses
    Class.style &= ~static_cast<UINT>(CS_DBLCLKS);
  ::RegisterClassExW(&Class);
  return BaseProcedure;
}

void RegisterOwnClass(const wchar_t* Name, WNDPROC Procedure, UINT Style) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.style = Style;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = ::GetModuleHandleW(nullptr);
  Class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = Name;
  ::RegisterClassExW(&Class);
}

} // namespace

TProgramEdit::TProgramEdit() {
  ++ProgramEdits;
}

TProgramEdit::~TProgramEdit() {
  --ProgramEdits;
}

void ShowEditSelection(HWND Edit, int Start, int End) {
  const TProgramEdit Own;
  ::SendMessageW(Edit, EM_SETSEL, static_cast<WPARAM>(Start), End);
}

// Every procedure runs behind the boundary that keeps errors out of user32.
void RegisterWindowClasses() {
  RegisterOwnClass(AppWindowClass, BoundedProcedure<AppProc>, 0);
  RegisterOwnClass(L"TPanel", BoundedProcedure<PanelProc>, CS_HREDRAW | CS_VREDRAW);
  BaseStaticProc = Superclass(L"STATIC", L"TLabel", BoundedProcedure<LabelProc>, true);
  BaseButtonProc = Superclass(L"BUTTON", L"TBitBtn", BoundedProcedure<ButtonProc>, false);
  BaseEditProc = Superclass(L"EDIT", L"TMaskEdit", BoundedProcedure<EditProc>, true);
  Superclass(L"EDIT", L"TMemo", BoundedProcedure<EditProc>, true);
}

const wchar_t* WindowClassOf(const TControl& Control) {
  static std::map<std::string, std::wstring> Names;
  auto [It, Added] = Names.try_emplace(Control.ClassName(), Widen(Control.ClassName()));
  if (Added && dynamic_cast<const TForm*>(&Control))
    RegisterOwnClass(It->second.c_str(), BoundedProcedure<FormProc>, CS_DBLCLKS);
  return It->second.c_str();
}
