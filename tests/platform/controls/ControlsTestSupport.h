/*
 * Tests build probes on the fixture's form, drive the form with input, then compare the shared log
 * with an expected list of strings. Entries from different probes land in that one log in the
 * order they happen, so a test can check order across controls. The application object, key states
 * and posted messages outlive a single test, which is why the fixture resets them on both sides.
 */
#pragma once
// Shared pieces of the controls tests: a form fixture that leaves nothing
// behind, and a probe control that logs the messages and events it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TCustomControl.h"
#include "drawgridse/platform/controls/TestInput.h"

using TLog = std::vector<std::string>;

// A custom control that records what reaches it. Its Dispatch override sees
// every message before the inherited handling and answers WM_GETDLGCODE
// with DlgCode.
class TProbe : public TCustomControl {
public:
  TProbe(TComponent* AOwner, TWinControl* AParent, const char* AName, TLog* ALog, TRect Bounds = TRect())
      : TCustomControl(AOwner), Log(ALog) {
    SetName(AName);
    SetTabStop(true);
    SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    SetParent(AParent);
    // Focus events are logged whether or not LogMessages is set; that flag governs only the raw
    // messages.
    OnEnter = [this](TObject*) { Add("enter"); };
    OnExit = [this](TObject*) { Add("exit"); };
  }

  void Dispatch(void* Message) override {
    auto& m = *static_cast<TMessage*>(Message);
    // Logged before the early return below, so the query for the dialog code shows up in the log
    // too.
    if (LogMessages) LogMessage(m);
    if (m.Msg == WM_GETDLGCODE) {
      m.Result = DlgCode;
      return;
    }
    TCustomControl::Dispatch(Message);
  }

  void Add(const std::string& What) {
    // An entry reads name, colon, text, as in "b:WM_KEYDOWN 9"; with a null Log it is dropped.
    if (Log) Log->push_back(std::string(GetName().c_str()) + ":" + What);
  }

  TLog* Log;
  // Zero claims no keys, so Tab and the arrows move the focus away.
  LRESULT DlgCode = 0;
  bool LogMessages = false;
  bool TakeFocusOnClick = false;
  TColor PaintColor = clNone;

protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    // SetFocus throws on a control that cannot take the focus, hence the check first.
    if (TakeFocusOnClick && CanFocus()) SetFocus();
    TCustomControl::MouseDown(Button, Shift, X, Y);
  }
  void Paint() override {
    if (PaintColor == clNone) return;
    GetCanvas()->GetBrush()->SetColor(PaintColor);
    GetCanvas()->FillRect(GetClientRect());
  }

private:
  void LogMessage(const TMessage& m) {
    switch (m.Msg) {
      case WM_GETDLGCODE: Add("WM_GETDLGCODE"); break;
      // Key codes are logged in decimal: the Q key gives 81 here, and the character q gives 113
      // under WM_CHAR.
      case WM_KEYDOWN: Add("WM_KEYDOWN " + std::to_string(m.WParam)); break;
      case WM_KEYUP: Add("WM_KEYUP " + std::to_string(m.WParam)); break;
      case WM_CHAR: Add("WM_CHAR " + std::to_string(m.WParam)); break;
      case WM_SETFOCUS: Add("WM_SETFOCUS"); break;
      case WM_KILLFOCUS: Add("WM_KILLFOCUS"); break;
      case WM_MOUSEMOVE:
        // The macros yield signed values, so a point left of or above the client area logs as
        // negative.
        Add("WM_MOUSEMOVE " + std::to_string(GET_X_LPARAM(m.LParam)) + "," +
            std::to_string(GET_Y_LPARAM(m.LParam)));
        break;
      case WM_LBUTTONDOWN:
        Add("WM_LBUTTONDOWN " + std::to_string(GET_X_LPARAM(m.LParam)) + "," +
            std::to_string(GET_Y_LPARAM(m.LParam)));
        break;
      case WM_LBUTTONUP:
        Add("WM_LBUTTONUP " + std::to_string(GET_X_LPARAM(m.LParam)) + "," +
            std::to_string(GET_Y_LPARAM(m.LParam)));
        break;
      default: break;
    }
  }
};

class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    Form = new TForm(Application);
    Form->SetBounds(0, 0, 400, 300);
  }
  void TearDown() override {
    // Form may be null here when a derived fixture's test has already destroyed it. Probes go with
    // the form that owns them, while Log still exists for a late entry.
    delete Form;
    // A handler set by a test may refer to that test's locals, so it is dropped before the loop
    // runs again.
    Application->OnException = nullptr;
    Application->ProcessMessages();
    ClearPostedMessages();
    ResetAsyncKeyStates();
  }

  TProbe* Probe(const char* Name, TRect Bounds, TWinControl* Parent = nullptr) {
    // The form is the owner even when another control is the parent, so tests need not delete the
    // probe.
    return new TProbe(Form, Parent ? Parent : Form, Name, &Log, Bounds);
  }

  TForm* Form = nullptr;
  TLog Log;
};
