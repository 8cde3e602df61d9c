#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Reference-counted base of every engine object. Objects start with one reference; `create`
// factories hand that reference to the autorelease pool, so an object that nobody retains by the
// end of the frame is freed then — which is what lets a node remove itself (or its parent) from
// inside its own callback and stay valid until the frame ends.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  // Inline: the action manager holds each action across its step, every frame.
  void retain() { ++referenceCount_; }
  void release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) delete this;
  }
  Ref* autorelease();
  unsigned getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  unsigned referenceCount_ = 1;
};

// Holds objects until `drain`, which the director calls once per frame, after everything else
// in the frame has run and before drawing.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// Owning pointer that retains while it holds an object.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }  // NOLINT(google-explicit-constructor)
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* other) const { return p_ == other; }

 private:
  T* p_ = nullptr;
};

// The create → init → autorelease factory shared by every node type: `T::create(args...)` returns
// an autoreleased object, or nullptr (and nothing leaks) when `init(args...)` fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (object->init(std::forward<Args>(args)...)) {
    object->autorelease();
    return object;
  }
  object->release();
  return nullptr;
}

}  // namespace engine
