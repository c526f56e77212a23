// The library of embedded resources holds no code of its own; Qt's resource compiler adds the
// data. A static library needs one source file to exist.
namespace res {
namespace {
[[maybe_unused]] constexpr int kEmbedded = 0;
}  // namespace
}  // namespace res
