// The number field's native window: the system's edit under the toolkit's class name, a view of
// the field's cell model that never changes its text by itself.
#include "ControlWindow.h"
#include "EditReads.h"
#include "SuperclassDriver.h"
#include "SystemLibraries.h"
#include "ToolkitWindow.h"
#include "Unicode.h"

#include "core/Mask.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Posted to the number field when its native text changed by itself, to show the cells again.
constexpr UINT ShowCellsMessage = WM_APP + 1;

// Where a cell of the number field starts, in client coordinates; the cell count names the end of
// the text, for which the edit answers no position (-1), so it is the last cell's start and width.
// The edit shows the model's cells (Shown), and is asked directly, not through the window procedure.
std::optional<int> CellLeft(HWND Edit, const std::wstring& Shown, int Cell, int Cells) {
  const bool End = Cell == Cells;
  const auto Position = DefaultHandling(Edit, EM_POSFROMCHAR, static_cast<WPARAM>(End ? Cell - 1 : Cell), 0);
  if (Position == -1) return std::nullopt;
  const int Left = static_cast<short>(LOWORD(Position));
  if (!End) return Left;
  if (Shown.size() < static_cast<std::size_t>(Cells)) return std::nullopt;
  const HDC Dc = ::GetDC(Edit);
  const HGDIOBJ Old = ::SelectObject(Dc, reinterpret_cast<HGDIOBJ>(DefaultHandling(Edit, WM_GETFONT, 0, 0)));
  SIZE Last{};
  ::GetTextExtentPoint32W(Dc, &Shown[static_cast<std::size_t>(Cells) - 1], 1, &Last);
  ::SelectObject(Dc, Old);
  ::ReleaseDC(Edit, Dc);
  return Left + static_cast<int>(Last.cx);
}

// The cell under a point of the number field (the cell count when right of the text). The edit
// answers the nearest character boundary, so a click on a cell's right half names the next cell,
// which is corrected to the cell the point lies in, the last included. A point outside the field (a
// drag that left it) counts where it lies across: left of the field is the first cell, right of it
// after the last; the edit itself answers -1 for such points.
int CellAt(HWND Edit, const TMaskModel& Model, LPARAM Point) {
  const int Cells = Model.CellCount();
  RECT Client{};
  ::GetClientRect(Edit, &Client);
  const int X = std::clamp<int>(static_cast<short>(LOWORD(Point)), 0, std::max<int>(Client.right - 1, 0));
  const int Y = std::max<int>(Client.bottom / 2, 0);
  const auto Inside = static_cast<LPARAM>(MAKELONG(X, Y));
  const auto Answer = DefaultHandling(Edit, EM_CHARFROMPOS, 0, Inside);
  if (Answer == -1) return X == 0 ? 0 : Cells;
  int Cell = std::min<int>(LOWORD(Answer), Cells);
  if (const auto Left = Cell > 0 ? CellLeft(Edit, Widen(Model.Text()), Cell, Cells) : std::nullopt;
      Left && *Left > X)
    --Cell;
  return Cell;
}

// A selection set on the edit from outside (EM_SETSEL) goes into the model, which the edit then shows.
void SelectFromOutside(TMaskEdit& Edit, WPARAM WParam, LPARAM LParam) {
  const int Cells = Edit.Model().CellCount();
  const auto Start = static_cast<int>(WParam);
  auto End = static_cast<int>(LParam);
  if (Start == -1) return; // deselects: the model keeps its one-cell cursor
  const int First = std::clamp(std::min(Start, End < 0 ? Cells : End), 0, Cells);
  const int Last = std::clamp(End < 0 ? Cells : std::max(Start, End), 0, Cells);
  Deliver(Edit, TSelectCellsInput{First, Last - First});
}

// After the native context menu: a selection it made by itself ("Select All") goes into the model.
void TakeNativeSelection(TMaskEdit& Edit, HWND Window) {
  DWORD Start = 0;
  DWORD End = 0;
  DefaultHandling(Window, EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
  const TMaskModel& Model = Edit.Model();
  if (static_cast<int>(Start) != Model.SelStart() ||
      static_cast<int>(End) != Model.SelStart() + Model.SelLength())
    Deliver(Edit, TSelectCellsInput{static_cast<int>(Start), static_cast<int>(End - Start)});
}

// The press a drag starts from: the cell under the mouse, and the selection's free end it left.
struct TPress {
  int Cell = 0;
  int Caret = 0;
};

// A press puts the cursor on its cell, or with Shift extends the selection to it, as every Windows
// edit does; a press while another control has the focus focuses the field first. The mouse is
// captured, so that a drag goes on outside the field.
TPress PressOnCell(TMaskEdit& Edit, HWND Window, WPARAM Keys, int Cell) {
  Deliver(Edit, TFocusInput{});
  if (Keys & MK_SHIFT)
    Deliver(Edit, TExtendToCellInput{Cell});
  else
    Deliver(Edit, TClickCellInput{Cell});
  ::SetCapture(Window);
  return {Cell, Edit.Model().Caret()};
}

// A drag extends the selection from the press to the cell under the mouse, whichever way it goes;
// back over the pressed cell, it is the press's own selection again.
void DragTo(TMaskEdit& Edit, const TPress& Press, int Cell) {
  Deliver(Edit, TExtendToCellInput{Cell == Press.Cell ? Press.Caret : Cell});
}

// What one number field's window keeps between messages.
struct TMaskEditState final : TWindowState {
  TPress Press;
  wchar_t HighSurrogate = 0; // the first half of a character typed in two units
};

// A UTF-16 unit typed (WM_CHAR, WM_IME_CHAR): a surrogate pair makes one character.
void TypeUnit(TMaskEdit& Edit, wchar_t& HighSurrogate, WPARAM WParam) {
  const auto Unit = static_cast<wchar_t>(WParam);
  if (Unit >= 0xD800 && Unit < 0xDC00) {
    HighSurrogate = Unit;
    return;
  }
  char32_t Char = Unit;
  if (Unit >= 0xDC00 && Unit < 0xE000 && HighSurrogate)
    Char = 0x10000 + ((static_cast<char32_t>(HighSurrogate) - 0xD800) << 10) + (Unit - 0xDC00);
  HighSurrogate = 0;
  Deliver(Edit, TCharInput{Char});
}

// The native edit and the model are kept in step by one rule: the edit holds the model's cells and
// shows the model's selection, nothing else. The toolkit writes them to the edit's class directly
// (WriteWindow), so a text or selection that reaches the window procedure comes from outside and goes
// into the model, which the edit then shows; a change the edit makes by itself is undone from the
// model (EN_CHANGE); what would change how the edit shows its cells (margins, a text limit, a
// formatting rectangle, a font) is refused.
// Text set from outside (assistive technology, automation) goes into the model as the program's
// own would; the answer tells whether it was taken. One character more than the cells is enough to
// refuse a longer text: the rest is never read.
LRESULT SetTextFromOutside(TMaskEdit& Edit, LPARAM LParam) {
  const auto* Chars = reinterpret_cast<const wchar_t*>(LParam);
  return Deliver(Edit, TSetTextInput{Narrow(LeadingChars(Chars, Edit.Model().Text().size() + 1))}) ==
         TInputAnswer::Taken;
}

void KeepOwnStyle(STYLESTRUCT& Change) {
  constexpr DWORD Own = ES_PASSWORD | ES_READONLY;
  Change.styleNew = (Change.styleNew & ~Own) | (Change.styleOld & Own);
}

// The number field is a view of its cell model: the native edit never changes the text itself.
// Other programs' ways in are typed keys too: WM_SETTEXT sets the text as the program does,
// EM_REPLACESEL pastes at the cursor, WM_UNICHAR and WM_IME_CHAR type characters. The answer is the
// message's result, or none where the edit handles the message itself.
std::optional<LRESULT> MaskEditMessage(TMaskEdit& Edit, TMaskEditState& State, HWND Window, UINT Message,
                                       WPARAM WParam, LPARAM LParam) {
  TPress& Press = State.Press;
  switch (Message) {
  case WM_CHAR:
  case WM_IME_CHAR: TypeUnit(Edit, State.HighSurrogate, WParam); return 0;
  case WM_UNICHAR:
    if (WParam == UNICODE_NOCHAR) return TRUE; // asks whether the window takes WM_UNICHAR
    Deliver(Edit, TCharInput{static_cast<char32_t>(WParam)});
    return FALSE;
  // The edit would insert a composition's result itself; the system's handling sends it as WM_IME_CHAR.
  case WM_IME_STARTCOMPOSITION:
  case WM_IME_COMPOSITION:
  case WM_IME_ENDCOMPOSITION: return ::DefWindowProcW(Window, Message, WParam, LParam);
  case WM_SETTEXT: return SetTextFromOutside(Edit, LParam);
  case EM_REPLACESEL: // a paste of it: only as much as the cells take is read, as from the clipboard
    if (const auto* Chars = reinterpret_cast<const wchar_t*>(LParam))
      Deliver(Edit, TInsertTextInput{Narrow(LeadingChars(Chars, Edit.Model().Text().size()))});
    return 0;
  case ShowCellsMessage: Guarded([&] { Edit.DoViewChanged(); }); return 0;
  case WM_KEYDOWN: return 0; // what the form's router declined, the field ignores
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    Press = PressOnCell(Edit, Window, WParam, CellAt(Window, Edit.Model(), LParam));
    return 0;
  case WM_MOUSEMOVE:
    if (::GetCapture() == Window && (WParam & MK_LBUTTON))
      DragTo(Edit, Press, CellAt(Window, Edit.Model(), LParam));
    return 0;
  case WM_LBUTTONUP:
    if (::GetCapture() == Window) ::ReleaseCapture();
    return 0;
  case EM_SETSEL: SelectFromOutside(Edit, WParam, LParam); return 0;
  case WM_MBUTTONDOWN: return 0; // Wine's edit pastes the X selection itself on a middle click
  case WM_CONTEXTMENU: {
    const LRESULT Result = DefaultHandling(Window, Message, WParam, LParam);
    TakeNativeSelection(Edit, Window);
    return Result;
  }
  case WM_PASTE: Deliver(Edit, TEditCommandInput{TEditCommand::Paste}); return 0;
  case WM_CUT: Deliver(Edit, TEditCommandInput{TEditCommand::Cut}); return 0;
  case WM_COPY: Deliver(Edit, TEditCommandInput{TEditCommand::Copy}); return 0;
  case WM_CLEAR: Deliver(Edit, TEditCommandInput{TEditCommand::Clear}); return 0;
  case WM_UNDO:
  case EM_UNDO: Deliver(Edit, TEditCommandInput{TEditCommand::Undo}); return 0;
  case EM_CANUNDO:
    return Edit.CanUndo(); // enables the context menu's Undo
  // The field shows its ten cells as typed, and types: it takes no password character, nor is it
  // made read-only, by message or by style.
  case EM_SETPASSWORDCHAR:
  case EM_SETREADONLY: return FALSE;
  // Nor does it take another text limit, margins or formatting rectangle (a font from outside no
  // window takes): each would show fewer cells, or others, than Enter reads.
  case EM_SETLIMITTEXT:
  case EM_SETMARGINS:
  case EM_SETRECT:
  case EM_SETRECTNP: return 0;
  case WM_STYLECHANGING:
    if (WParam == static_cast<WPARAM>(GWL_STYLE)) KeepOwnStyle(*reinterpret_cast<STYLESTRUCT*>(LParam));
    return 0;
  default: return std::nullopt;
  }
}

// Ten digit cells need no composition window: the field takes keys directly, as a password field
// does, whatever input method the user has on. (A composition that still arrives comes as typed
// characters.)
void SwitchOffInputMethod(HWND Window) {
  using TImmAssociateContextEx = BOOL(WINAPI*)(HWND, HANDLE, DWORD);
  static const auto Associate =
      LibraryFunction<TImmAssociateContextEx>(LoadSystemLibrary(L"imm32.dll"), "ImmAssociateContextEx");
  if (Associate) Associate(Window, nullptr, 0);
}

// Windows of this class are made only for number fields.
class TMaskEditDriver final : public TSuperclassDriver {
public:
  TMaskEditDriver() : TSuperclassDriver(L"EDIT", L"TMaskEdit") {}
  TWindowStyle Style(const TControl&) const override {
    return {ChildStyle | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
  }
  std::unique_ptr<TWindowState> NewState() const override { return std::make_unique<TMaskEditState>(); }
  std::optional<LRESULT> Message(TControl& Control, HWND Window, UINT Message, WPARAM WParam,
                                 LPARAM LParam) const override {
    auto& State = static_cast<TMaskEditState&>(*WindowStateOf(Window));
    return MaskEditMessage(static_cast<TMaskEdit&>(Control), State, Window, Message, WParam, LParam);
  }
  bool ReadsOnly(UINT Message) const override { return EditReadsOnly(Message); }
  // The edit selects its text on taking the focus; the field shows its own selection again.
  void FocusArrived(TControl& Control, HWND Window) const override { ShowState(Control, Window); }
  void Created(TControl&, HWND Window) const override { SwitchOffInputMethod(Window); }
  void ShowState(const TControl& Control, HWND Window) const override {
    const TControlState State = Control.State();
    WriteWindow(Window, EM_SETSEL, static_cast<WPARAM>(State.SelStart), State.SelStart + State.SelLength);
  }
  // The edit changed its text by itself (the parent hears EN_CHANGE, and the toolkit was not writing
  // it): the model's cells come back, once the edit's own handling is over.
  std::optional<LRESULT> FromParent(TControl& Control, HWND Window, UINT Message, WPARAM WParam,
                                    LPARAM LParam) const override {
    if (Message != WM_COMMAND || HIWORD(WParam) != EN_CHANGE)
      return TSuperclassDriver::FromParent(Control, Window, Message, WParam, LParam);
    ::PostMessageW(Window, ShowCellsMessage, 0, 0);
    return 0;
  }
};

} // namespace

const TWindowDriver& MaskEditDriver() {
  static const TMaskEditDriver Driver;
  return Driver;
}
