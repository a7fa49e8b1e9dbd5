/*
 * Creates a bare TBackendWindow from the owner alone; position, size and caption are dropped.
 */
#include "drawgridse/platform/backends/THeadlessBackend.h"

namespace dgse {

std::unique_ptr<TBackendWindow> THeadlessBackend::CreateWindow(TObject* Owner, int, int, int, int,
                                                               const AnsiString&) {
  return std::make_unique<TBackendWindow>(Owner);
}

}  // namespace dgse
