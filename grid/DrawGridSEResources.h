#pragma once

namespace dgse {

// The component library's eight bitmaps (the check boxes and the group
// boxes), compiled in from resources/.
//
// They are registered under HInstance by an explicit call, never by a
// linker's choice: TDrawGridSE's constructor makes it, and the reference
// from there keeps the registering object file in every program that has a
// grid, static archives linked the plain way included. The same file
// registers them at start-up as well, so the module's resources are there
// before the first grid, as a module's resources are.

// Registers the bitmaps, once per program; later calls do nothing (a
// resource a program removed stays removed).
void RegisterDrawGridSEResources();

}  // namespace dgse
