#include "ui/templates/compiled_resources.h"

#include <QtGlobal>

// Resources compiled into a static library are registered by hand; the macro
// must be used outside any namespace.
static void RegisterRowsmithResources() {
  Q_INIT_RESOURCE(rowsmith);
  Q_INIT_RESOURCE(rowsmith_versioned);
}

namespace rowsmith {

void InitResources() {
  static const bool registered = (RegisterRowsmithResources(), true);
  (void)registered;
}

}  // namespace rowsmith
