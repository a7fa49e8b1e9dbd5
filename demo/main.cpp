// The demo program: the form of TDemoForm in a real window when there is a
// display, else the scripted session of TDemoSession on the headless
// backend (the classic tour, then the spreadsheet tour), writing its
// pictures under out/ and exiting with 0 when every step did what it
// should.
//
//   drawgridse_demo [--out DIR] [--report FILE]
//     --out DIR      where the headless session writes its pictures (out)
//     --report FILE  the cells' geometry at the start and their stored
//                    values at the end, for a program that drives the demo
//                    (the form is in demo/TDemoReport.h)
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "demo/TDemoForm.h"
#include "demo/TDemoReport.h"
#include "demo/TDemoSession.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/using.h"

namespace {

struct TOptions {
  std::string OutDir = "out";
  std::string Report;
};

bool ParseOptions(int argc, char** argv, TOptions& Options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--out") == 0 && hasValue) Options.OutDir = argv[++i];
    else if (std::strcmp(argv[i], "--report") == 0 && hasValue) Options.Report = argv[++i];
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: drawgridse_demo [--out DIR] [--report FILE]" << std::endl;
    return 2;
  }
  std::ofstream reportFile;
  std::unique_ptr<TDemoReport> report;
  if (!options.Report.empty()) {
    reportFile.open(options.Report);
    if (!reportFile) {
      std::cerr << "drawgridse_demo: cannot write " << options.Report << std::endl;
      return 2;
    }
    report = std::make_unique<TDemoReport>(reportFile);
  }

  Application->Initialize();
  Application->SetTitle("DrawGridSE demo");
  TDemoForm* form = nullptr;
  Application->CreateForm(form);
  int result = 0;
  if (Application->GetBackend()->IsHeadless()) {
    if (report) report->Start(*form);
    TDemoSession session(form, options.OutDir, std::cout);
    const int failed = session.Run() + session.RunSpreadsheetTour();
    result = failed == 0 ? 0 : 1;
  } else {
    // Ready once the loop has shown and painted the form and gone idle.
    bool started = false;
    Application->OnIdle = [&](TObject*, bool&) {
      if (started || !report) return;
      started = true;
      report->Start(*form);
    };
    Application->Run();
    Application->OnIdle = nullptr;
  }
  if (report) report->End(*form);
  // The window goes before the backend shuts down.
  if (TForm* main = Application->GetMainForm()) delete main;
  Application->SetBackend(nullptr);
  return result;
}
