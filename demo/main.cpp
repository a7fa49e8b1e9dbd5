// The demo program: the form of TDemoForm in a real window when there is a
// display, else the scripted session of TDemoSession on the headless
// backend, writing its pictures under out/ and exiting with 0 when every
// step did what it should.
#include <iostream>

#include "demo/TDemoForm.h"
#include "demo/TDemoSession.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/using.h"

int main() {
  Application->Initialize();
  Application->SetTitle("DrawGridSE demo");
  TDemoForm* form = nullptr;
  Application->CreateForm(form);
  int result = 0;
  if (Application->GetBackend()->IsHeadless()) {
    TDemoSession session(form, "out", std::cout);
    result = session.Run() == 0 ? 0 : 1;
  } else {
    Application->Run();
  }
  // The window goes before the backend shuts down.
  if (TForm* main = Application->GetMainForm()) delete main;
  Application->SetBackend(nullptr);
  return result;
}
