#pragma once
// A list kept in the order of a key that only rises (an object's creation order), for
// the scene's objects, components and phase lists and for registries of components.
// Joining at the end is constant time and joining in the middle (a component enabled
// again) finds its place by binary search; leaving marks a hole that is compacted
// later, so nothing ever moves out of order and a leave never searches the list.
//
// A walk with ForEach may join and leave as it goes: a holder that leaves is skipped
// if its turn has not come, one that joins behind the walk's place waits for the next
// walk, one that joins ahead of it is reached. Plain iteration skips holes but must
// not change the list.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Holder>  // T* or std::unique_ptr<T>
class OrderedList {
    struct Entry {
        uint64_t key;
        Holder item;
    };

public:
    using Key = uint64_t;
    using Pointer = decltype(&*std::declval<Holder&>());

    OrderedList() = default;
    // A copy is a list of its own: the walks under way stay with the original.
    OrderedList(const OrderedList& o) : entries_(o.entries_), holes_(o.holes_) {}
    OrderedList& operator=(const OrderedList& o) {
        entries_ = o.entries_;
        holes_ = o.holes_;
        return *this;
    }
    OrderedList(OrderedList&& o) noexcept : entries_(std::move(o.entries_)), holes_(std::exchange(o.holes_, 0)) {}
    OrderedList& operator=(OrderedList&& o) noexcept {
        entries_ = std::move(o.entries_);
        holes_ = std::exchange(o.holes_, 0);
        return *this;
    }

    // Adds at its place by key; false (and nothing changed) when the key is there.
    bool Insert(Key key, Holder item) {
        if (entries_.empty() || entries_.back().key < key) {
            entries_.push_back({key, std::move(item)});
            return true;
        }
        auto it = LowerBound(key);
        if (it != entries_.end() && it->key == key) {
            if (it->item) return false;
            it->item = std::move(item);  // back into the hole it left: nothing moves
            --holes_;
            return true;
        }
        const auto at = static_cast<size_t>(it - entries_.begin());
        entries_.insert(it, {key, std::move(item)});
        for (size_t* cursor : cursors_)
            if (at <= *cursor) ++*cursor;
        return true;
    }

    // Takes the holder out (a unique_ptr is freed here); false when the key is not there.
    bool Erase(Key key) {
        auto it = LowerBound(key);
        if (it == entries_.end() || it->key != key || !it->item) return false;
        it->item = Holder{};
        ++holes_;
        if (cursors_.empty() && holes_ > 16 && holes_ * 2 > entries_.size()) Compact();
        return true;
    }

    bool Contains(Key key) const {
        auto it = LowerBound(key);
        return it != entries_.end() && it->key == key && it->item;
    }

    size_t size() const { return entries_.size() - holes_; }
    // Not below the key of anything in the list now.
    Key LastKey() const { return entries_.empty() ? 0 : entries_.back().key; }
    bool empty() const { return size() == 0; }

    // Position among the present holders, or -1.
    int IndexOf(Key key) {
        Compact();
        auto it = LowerBound(key);
        if (it == entries_.end() || it->key != key || !it->item) return -1;
        if (holes_ == 0) return static_cast<int>(it - entries_.begin());
        return static_cast<int>(std::count_if(entries_.begin(), it, [](const Entry& e) { return bool(e.item); }));
    }

    // Calls fn(Pointer) for each present holder in key order (see the header).
    template <class F>
    void ForEach(F&& fn) {
        size_t i = 0;
        cursors_.push_back(&i);
        struct Done {
            OrderedList* list;
            ~Done() {
                list->cursors_.pop_back();
                if (list->cursors_.empty() && list->holes_ > 0) list->Compact();
            }
        } done{this};
        for (; i < entries_.size(); ++i)
            if (entries_[i].item) fn(Raw(entries_[i].item));
    }

    // Present holders in order, for callers that sort or keep them.
    std::vector<Pointer> ToVector() const {
        std::vector<Pointer> out;
        out.reserve(size());
        for (const auto& e : entries_)
            if (e.item) out.push_back(Raw(e.item));
        return out;
    }

    // Drops the holes; only between walks.
    void Compact() {
        if (holes_ == 0 || !cursors_.empty()) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.item; });
        holes_ = 0;
    }

    class Iterator {
    public:
        using It = typename std::vector<Entry>::const_iterator;
        Iterator(It it, It end) : it_(it), end_(end) { Skip(); }
        Pointer operator*() const { return Raw(it_->item); }
        Iterator& operator++() {
            ++it_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

    private:
        void Skip() {
            while (it_ != end_ && !it_->item) ++it_;
        }
        It it_, end_;
    };
    Iterator begin() const { return Iterator(entries_.begin(), entries_.end()); }
    Iterator end() const { return Iterator(entries_.end(), entries_.end()); }

private:
    static Pointer Raw(const Holder& h) {
        if constexpr (std::is_pointer_v<Holder>) return h;
        else return h.get();
    }
    auto LowerBound(Key key) {
        return std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, Key k) { return e.key < k; });
    }
    auto LowerBound(Key key) const {
        return std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, Key k) { return e.key < k; });
    }

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    std::vector<size_t*> cursors_;  // the places of the walks under way
};

}  // namespace engine
