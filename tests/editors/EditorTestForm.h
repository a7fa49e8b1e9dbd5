#pragma once
// A headless form for driving the editor controls with real input, and a
// recorder for the events they fire.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/Messages.h"

class EditorTestForm : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 400, 240);
    Form->Show();
  }
  void TearDown() override {
    delete Form;
    Form = nullptr;
    ResetAsyncKeyStates();
  }

  template <class T>
  T* Place(int Left, int Top, int Width, int Height, TWinControl* Parent = nullptr) {
    T* c = new T(Form);
    c->SetParent(Parent ? Parent : Form);
    c->SetBounds(Left, Top, Width, Height);
    return c;
  }

  TWinControl* Focused() const { return Application->GetFocusedControl(); }

  // The centre of a control, in form coordinates.
  static TPoint Centre(TControl* C) {
    const TPoint p = C->GetFormOffset();
    return TPoint(p.x + C->GetWidth() / 2, p.y + C->GetHeight() / 2);
  }
  void ClickOn(TControl* C) {
    const TPoint p = Centre(C);
    TestInput::Click(Form, p.x, p.y);
  }
  void Press(Word Key, TShiftState Shift = TShiftState()) { TestInput::PressKey(Form, Key, Shift); }

  TForm* Form = nullptr;
};

// One fired key event.
struct TKeyReport {
  TObject* Sender;
  Word Key;
  TShiftState Shift;
};

inline TShiftState Shifts(std::initializer_list<TShiftStateElement> Items) {
  TShiftState s;
  for (TShiftStateElement e : Items) s << e;
  return s;
}

// Records the events of a control: keys with their shift states, and a log
// of named notifications with their Sender.
struct TEventLog {
  std::vector<TKeyReport> Keys;
  std::vector<std::pair<std::string, TObject*>> Events;

  TKeyEvent KeyRecorder() {
    return TKeyEvent([this](TObject* Sender, Word& Key, TShiftState Shift) {
      Keys.push_back({Sender, Key, Shift});
    });
  }
  TNotifyEvent Recorder(const std::string& Name) {
    return TNotifyEvent([this, Name](TObject* Sender) { Events.emplace_back(Name, Sender); });
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : Events) names.push_back(e.first);
    return names;
  }
  int Count(const std::string& Name) const {
    int n = 0;
    for (const auto& e : Events) n += e.first == Name;
    return n;
  }
  void Clear() {
    Keys.clear();
    Events.clear();
  }
};
