#pragma once
// What the resource readers accept from a file. A file beyond these is
// refused whole with one error line naming it, because every reader after
// the JSON parser walks the document recursively (a few hundred levels
// overflow the stack under the sanitizers) and builds one scene object per
// template object.

#include <cstddef>

namespace ke {

// Largest JSON file read: the biggest shipped level is 140 KB; a file a
// hundred times that is damaged, and reading it whole must not exhaust memory.
constexpr size_t kMaxJsonFileBytes = 16u << 20;
// Deepest nesting of arrays and objects in one JSON file: the deepest shipped
// file nests 15; the recursive readers then need a few dozen kilobytes of stack.
constexpr int kMaxJsonDepth = 64;
// Most objects one template may put into the scene, nested templates
// expanded: the largest shipped level has about 200; each costs a scene
// object with its components, and nested copies multiply.
constexpr int kMaxTemplateObjects = 10000;
// Most components of one template, nested templates expanded: shipped
// objects carry three at most, and a long list on one object copied by
// nested templates would multiply like objects do.
constexpr int kMaxTemplateComponents = 40000;

}  // namespace ke
