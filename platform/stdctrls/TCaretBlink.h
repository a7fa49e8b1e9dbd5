#pragma once

namespace dgse {

// TCaretBlink: the blinking text caret of a focused edit field. While
// running it toggles on the application's clock (virtual when headless) and
// repaints its control at each toggle; a key or click restarts the period
// with the caret shown, as the desktop's caret does.
class TControl;

class TCaretBlink {
public:
  // The desktop's default blink time.
  static constexpr int kBlinkMs = 530;

  explicit TCaretBlink(TControl* Control) : FControl(Control) {}
  ~TCaretBlink();
  TCaretBlink(const TCaretBlink&) = delete;
  TCaretBlink& operator=(const TCaretBlink&) = delete;

  // Shows the caret and starts blinking (the control got the focus).
  void Start();
  // Hides the caret and stops (the control lost the focus).
  void Stop();
  // Shows the caret again and starts the period over, when running.
  void Restart();
  bool GetRunning() const { return FTimerId != 0; }
  // The caret is to be painted now.
  bool GetVisible() const { return FTimerId != 0 && FVisible; }

private:
  void Toggle();
  void KillTimer();

  TControl* FControl;
  int FTimerId = 0;
  bool FVisible = false;
};

}  // namespace dgse
