#pragma once
// A call from a lower room up to the one controller above it that answers: the lower room
// declares an interface T deriving from Link<T> and calls through `T::link`; the controller
// that implements T answers on its creation and leaves when freed. With no controller linked,
// the lower room's calls do nothing.

namespace base {

template <class T>
class Link {
 public:
  /// The one controller that answers, set on its creation; null before and after.
  static inline T* link = nullptr;

  virtual ~Link() = default;

 protected:
  /// Makes this controller the one that answers.
  void Answer() { link = static_cast<T*>(this); }
  /// Stops answering, unless another controller has taken over since.
  void Leave() {
    if (link == static_cast<T*>(this)) link = nullptr;
  }
};

}  // namespace base
