#include "res/LargeResources.h"

// Made by the build (cmake/QuorbixResources.cmake).
bool quorbix_use_quorbix_res_large();

namespace res {

bool UseLargeResources() {
    return quorbix_use_quorbix_res_large();
}

}  // namespace res
