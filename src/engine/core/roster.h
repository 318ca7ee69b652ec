/*
 * Keeps members in a map keyed by serial, so a walk follows creation order however late a member
 * joined. The pointers are bare: remove a member before it is destroyed.
 */
#pragma once

#include <cstdint>
#include <map>

namespace engine {

// Entities in order of creation. Members may join and leave while it is being walked.
template <class T>
class Roster {
 public:
  void add(T* member) { members_.emplace(member->serial(), member); }
  void remove(T* member) {
    members_.erase(member->serial());
    ++removals_;
  }
  std::size_t size() const { return members_.size(); }

  template <class Visit>
  void forEach(Visit visit) const {
    for (auto entry = members_.begin(); entry != members_.end();) {
      const uint64_t serial = entry->first;
      const uint64_t removalsBefore = removals_;
      visit(*entry->second);
      // A removal may have erased this very entry, so the walk finds its place again by serial:
      // after 3 it goes on to the next higher one.
      entry = removals_ == removalsBefore ? std::next(entry) : members_.upper_bound(serial);
    }
  }

  template <class Test>
  T* findFirst(Test test) const {
    for (const auto& [serial, member] : members_) {
      if (test(*member)) return member;
    }
    return nullptr;
  }

 private:
  std::map<uint64_t, T*> members_;
  uint64_t removals_ = 0;
};

}  // namespace engine
