// References that read as empty once their target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace twofold {

namespace detail {
// One counter per slot, raised when the slot's tenant retires. Slot 0 is never let and never matches.
extern std::uint32_t* generations;

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}  // namespace detail

// Base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // False between being destroyed in the game and being freed at the end of that frame.
    bool alive() const { return slot_ != 0; }

protected:
    Tracked();
    ~Tracked() { Retire(); }

    // Empties every handle to this.
    void Retire();

private:
    template <typename>
    friend class Handle;

    std::uint32_t slot_;
};

// T may be incomplete wherever a handle is only stored, copied, tested or compared.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        const Tracked* tracked = target;
        if (!tracked || !tracked->alive()) return;
        target_ = target;
        slot_ = tracked->slot_;
        generation_ = detail::generations[slot_];
    }
    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.get())) {}

    // Null when empty.
    T* get() const { return detail::generations[slot_] == generation_ ? target_ : nullptr; }
    // Asks for the memory that get() reads and the start of the target, for a loop over many handles to call a few
    // steps ahead. It never faults, even for a handle that has since emptied.
    void Prefetch() const {
        __builtin_prefetch(&detail::generations[slot_]);
        __builtin_prefetch(target_);
    }
    explicit operator bool() const { return get() != nullptr; }

    // These throw when empty.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::ThrowEmptyHandle(typeid(T*));
        return target;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    // Whether both were made for the same object, which may have gone since. It reads nothing but the two handles.
    bool SameTarget(const Handle& other) const {
        return target_ == other.target_ && slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace twofold
