#pragma once
// The classic unqualified names (TDrawGridSE, TForm, Application, clRed,
// VK_TAB, ...) for a host written against the class library as it was:
// include this after the headers it uses. Only hosts opt in; no header of
// the library includes it.
namespace dgse {}
using namespace dgse;
