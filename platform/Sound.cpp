#include "platform/Sound.h"

namespace platform {
namespace {
class SilentSound : public ISound {
public:
    void Play(std::string_view) override {}
};
}  // namespace

std::unique_ptr<ISound> CreateSystemSound() { return std::make_unique<SilentSound>(); }

}  // namespace platform
