#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

/// Records by one of their own members: `RecordTable<MemBuilding, &MemBuilding::id>`. A loop over it yields the
/// records in the order of their keys, and a record stays at its address until it is removed.
template <class Record, auto kKeyMember>
class RecordTable {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Record>().*kKeyMember)>;

    /// Null for an unknown key.
    Record* find(Key key) { return const_cast<Record*>(std::as_const(*this).find(key)); }
    const Record* find(Key key) const {
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : &found->second;
    }
    /// The first record whose `member` equals `value`, or null.
    template <class Member, class Value>
    Record* findBy(Member member, const Value& value) {
        return const_cast<Record*>(std::as_const(*this).findBy(member, value));
    }
    template <class Member, class Value>
    const Record* findBy(Member member, const Value& value) const {
        for (const Record& record : *this) {
            if (record.*member == value) return &record;
        }
        return nullptr;
    }
    bool contains(Key key) const { return records_.contains(key); }
    bool empty() const { return records_.empty(); }
    int size() const { return static_cast<int>(records_.size()); }

    /// False, and the stored record stays, when the key is taken.
    bool add(const Record& record) { return records_.try_emplace(record.*kKeyMember, record).second; }
    /// Adds the record, or overwrites the stored one.
    void put(const Record& record) { records_.insert_or_assign(record.*kKeyMember, record); }
    /// Replaces all. Of two records with one key the first stays.
    void assign(std::vector<Record> records) {
        clear();
        for (Record& record : records) {
            const Key key = record.*kKeyMember;
            records_.try_emplace(key, std::move(record));
        }
    }
    bool remove(Key key) { return records_.erase(key) > 0; }
    void clear() { records_.clear(); }

    auto begin() { return Iterator<typename Map::iterator, Record>{records_.begin()}; }
    auto end() { return Iterator<typename Map::iterator, Record>{records_.end()}; }
    auto begin() const { return Iterator<typename Map::const_iterator, const Record>{records_.begin()}; }
    auto end() const { return Iterator<typename Map::const_iterator, const Record>{records_.end()}; }

private:
    using Map = std::map<Key, Record>;

    template <class Position, class Value>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Record;
        using pointer = Value*;
        using reference = Value&;

        Position position;

        Value& operator*() const { return position->second; }
        Value* operator->() const { return &position->second; }
        Iterator& operator++() {
            ++position;
            return *this;
        }
        Iterator operator++(int) { return {position++}; }
        bool operator==(const Iterator&) const = default;
    };

    Map records_;
};
