#include "res/LargeResources.h"

#include <QResource>
#include <QtGlobal>

// Embedded by the build (cmake/QuorbixResources.cmake).
extern "C" const unsigned char quorbix_rcc_quorbix_res_large[];

namespace res {

bool UseLargeResources() {
    static const bool registered = [] {
        if (QResource::registerResource(quorbix_rcc_quorbix_res_large))
            return true;
        qWarning("quorbix: the embedded resource block of the larger pictures cannot be read");
        return false;
    }();
    return registered;
}

}  // namespace res
