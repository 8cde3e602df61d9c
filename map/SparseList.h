#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

// A list that most cells of a map leave empty: one pointer until something is added, so a grid of
// tens of thousands of cells does not pay for three empty vectors in each. Reads as the vector it
// holds (an empty one when it holds none).
template <typename T>
class SparseList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  SparseList() = default;
  explicit SparseList(std::vector<T> items) { *this = std::move(items); }
  SparseList(const SparseList& other)
      : items_(other.items_ ? std::make_unique<std::vector<T>>(*other.items_) : nullptr) {}
  SparseList(SparseList&&) noexcept = default;
  SparseList& operator=(const SparseList& other) {
    if (this != &other) items_ = other.items_ ? std::make_unique<std::vector<T>>(*other.items_) : nullptr;
    return *this;
  }
  SparseList& operator=(SparseList&&) noexcept = default;
  SparseList& operator=(std::vector<T> items) {
    items_ = items.empty() ? nullptr : std::make_unique<std::vector<T>>(std::move(items));
    return *this;
  }
  SparseList& operator=(std::initializer_list<T> items) { return *this = std::vector<T>(items); }

  const std::vector<T>& items() const { return items_ ? *items_ : none(); }
  operator const std::vector<T>&() const { return items(); }
  // The vector itself, made when there is none, for code that fills one.
  std::vector<T>& edit() {
    if (!items_) items_ = std::make_unique<std::vector<T>>();
    return *items_;
  }
  void push_back(T item) { edit().push_back(std::move(item)); }

  const_iterator begin() const { return items().begin(); }
  const_iterator end() const { return items().end(); }
  size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](size_t i) const { return (*items_)[i]; }

  friend bool operator==(const SparseList& a, const SparseList& b) { return a.items() == b.items(); }
  friend bool operator==(const SparseList& a, const std::vector<T>& b) { return a.items() == b; }

 private:
  static const std::vector<T>& none() {
    static const std::vector<T> nothing;
    return nothing;
  }
  std::unique_ptr<std::vector<T>> items_;
};
