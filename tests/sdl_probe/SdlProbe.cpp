// A small program in a real window, driven from outside by the backends'
// window test: it prints what reaches its controls, one line per event, and
// paints the focused box red so that a screenshot shows where the focus is.
//
//   form "SDL probe" at (0, 0), 320 x 200, white
//     box "first"  (20, 20)-(120, 60)    blue, red while focused
//     box "second" (20, 100)-(120, 140)  green, red while focused
//
// Output: "ready", "click <name> <x>,<y>" (client coordinates), "enter
// <name>", "char <name> <code>", "key <name> <vk>". Escape or 20 s end it.
#include <cstdio>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TCustomControl.h"
#include "drawgridse/platform/controls/TTimer.h"

namespace {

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

}  // namespace

int main() {
  Application->Initialize();
  Say(AnsiString("backend ") + Application->GetBackend()->GetName());
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("SDL probe");
  form->SetColor(clWhite);
  form->SetBounds(0, 0, 320, 200);
  new TBox(form, "first", clBlue, TRect(20, 20, 120, 60));
  new TBox(form, "second", clLime, TRect(20, 100, 120, 140));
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
