// A small program in a real window, driven from outside by the backends'
// window tests: it prints what reaches its controls, one line per event, and
// paints the focused box red so that a screenshot shows where the focus is.
//
//   form "SDL probe" at (0, 0), 320 x 200, white
//     box "first"  (20, 20)-(120, 60)    blue, red while focused
//     box "second" (20, 100)-(120, 140)  green, red while focused
//     grid         (150, 20)-(300, 50)   one edit cell
//
// Output: "ready", "click <name> <x>,<y>" (client coordinates), "enter
// <name>", "char <name> <code>", "key <name> <vk>", "enter cell" when the
// grid's edit cell is entered. In the grid's edit cell
// every letter's key-down handler posts the form a message, which reports
// what the edit holds when it arrives ("posted <text>"); each change of the
// text is "change <text>". F9 in a box beeps. Escape or 20 s end
// it.
#include <cstdio>

#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TCustomControl.h"
#include "drawgridse/platform/controls/TTimer.h"

namespace {

constexpr UINT WM_PROBE_POSTED = WM_USER + 1;

void Say(const AnsiString& Line) {
  std::printf("%s\n", Line.c_str());
  std::fflush(stdout);
}

class TBox : public TCustomControl {
public:
  TBox(TForm* Form, const char* Name, TColor Fill, TRect R) : TCustomControl(Form), FFill(Fill) {
    SetName(Name);
    SetTabStop(true);
    SetBoundsRect(R);
    SetParent(Form);
    OnEnter = [this](TObject*) { Say("enter " + GetName()); };
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
      Say("key " + GetName() + " " + AnsiString(static_cast<int>(Key)));
      if (Key == VK_ESCAPE) Application->Terminate();
      if (Key == VK_F9) MessageBeep(MB_ICONEXCLAMATION);
    };
    OnKeyPress = [this](TObject*, char& Key) {
      Say("char " + GetName() + " " + AnsiString(static_cast<int>(static_cast<unsigned char>(Key))));
    };
    OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
      SetFocus();
      Say("click " + GetName() + " " + AnsiString(X) + "," + AnsiString(Y));
    };
  }

protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(Focused() ? clRed : FFill);
    GetCanvas()->FillRect(GetClientRect());
  }

private:
  TColor FFill;
};

// The form reports the message its grid's edit posts.
class TProbeForm : public TForm {
public:
  using TForm::TForm;
  TDrawGridSE* Grid = nullptr;
  void Dispatch(void* Message) override {
    if (static_cast<TMessage*>(Message)->Msg == WM_PROBE_POSTED) {
      Say("posted " + (Grid && Grid->GetEdit() ? Grid->GetEdit()->GetText() : AnsiString()));
      return;
    }
    TForm::Dispatch(Message);
  }
};

void AddGrid(TProbeForm* Form) {
  auto* grid = new TDrawGridSE(Form);
  grid->SetParent(Form);
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->SetColCount(1);
  grid->SetRowCount(1);
  grid->SetDefaultColWidth(140);
  grid->SetScrollBars(ssNone);
  grid->SetBounds(150, 20, 150, 30);
  grid->GetCell(0, 0)->Style = stEdit;
  Form->Grid = grid;
  grid->OnEnterCell = [grid, Form](TObject*, TCell&, int, int) {
    Say("enter cell");
    if (TDrawGridSEEdit* edit = grid->GetEdit())
      edit->OnKeyDown = [Form](TObject*, Word& Key, TShiftState) {
        if (Key >= 'A' && Key <= 'Z') PostMessageA(Form->GetHandle(), WM_PROBE_POSTED, 0, 0);
      };
  };
  grid->OnEditChange = [](TObject* Sender, TCell&, int, int) {
    Say("change " + static_cast<TControl*>(Sender)->GetText());
  };
}

}  // namespace

int main() {
  Application->Initialize();
  Say(AnsiString("backend ") + Application->GetBackend()->GetName());
  TProbeForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("SDL probe");
  form->SetColor(clWhite);
  form->SetBounds(0, 0, 320, 200);
  new TBox(form, "first", clBlue, TRect(20, 20, 120, 60));
  new TBox(form, "second", clLime, TRect(20, 100, 120, 140));
  AddGrid(form);
  auto* stop = new TTimer(form);
  stop->SetInterval(20000);
  stop->OnTimer = [](TObject*) { Application->Terminate(); };
  // Ready once the loop has shown and painted the form and gone idle.
  bool ready = false;
  Application->OnIdle = [&ready](TObject*, bool&) {
    if (!ready) Say("ready");
    ready = true;
  };
  Application->Run();
  Say("done");
  return 0;
}
