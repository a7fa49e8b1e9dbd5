#pragma once
// Everything a host needs in one include: the grid with its cells and
// editors, the forms and the application, the standard controls, and the
// headless test driver. Every name lives in namespace dgse; a host that
// wants the classic unqualified names includes <drawgridse/using.h> too.
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TTimer.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/DrawGridSEVersion.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "drawgridse/platform/stdctrls/TUpDown.h"
