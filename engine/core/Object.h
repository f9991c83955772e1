#pragma once
// Base of everything a weak handle can point at: game objects and components.
// Each object owns a slot in its engine's handle table; the slot's generation
// changes the moment the object is destroyed, so every handle reads as null
// from then on while the memory itself lives until the end of the frame.
#include <cstdint>

namespace ke {

class Engine;

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return destroyed_; }
    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }
    uint32_t EngineSerial() const { return engineSerial_; }
    // Monotonic creation number within the engine (creation order).
    uint64_t CreationSerial() const { return creationSerial_; }

protected:
    Object();

private:
    friend class Engine;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    uint32_t engineSerial_ = 0;
    uint64_t creationSerial_ = 0;
    bool destroyed_ = false;
};

namespace detail {
// Resolves a handle to its live object, or null.
Object* ResolveHandle(uint32_t engineSerial, uint32_t slot, uint32_t generation);
}  // namespace detail

}  // namespace ke
