// Placeholder so a module with no sources yet still forms a library.
namespace {
[[maybe_unused]] int anchor = 0;
}
