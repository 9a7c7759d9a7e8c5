#pragma once
// Records every raise of a notice while it lives and unsubscribes by itself, so a test
// that ends early (a failed ASSERT) leaves no handler behind pointing into its frame.
//   testing_support::NoticeRecorder earned(gm->OnMoneyEarn);
//   ...; EXPECT_EQ(earned.count(), 1); EXPECT_FLOAT_EQ(earned.last<0>(), 2.5f);
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/events/Event.h"

namespace testing_support {

template <class... Args>
class NoticeRecorder {
public:
    using Call = std::tuple<std::decay_t<Args>...>;

    explicit NoticeRecorder(engine::Event<Args...>& notice)
        : subscription_(notice.Subscribe([this](Args... args) { calls_.emplace_back(args...); })) {}
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    int count() const { return static_cast<int>(calls_.size()); }
    const std::vector<Call>& calls() const { return calls_; }
    // The I-th argument of every raise, in order, and of the last one.
    template <size_t I = 0>
    auto values() const {
        std::vector<std::tuple_element_t<I, Call>> out;
        for (const Call& c : calls_) out.push_back(std::get<I>(c));
        return out;
    }
    template <size_t I = 0>
    const auto& last() const {
        return std::get<I>(calls_.back());
    }
    void Clear() { calls_.clear(); }
    // Stops listening before the recorder goes.
    void Stop() { subscription_.Reset(); }

private:
    std::vector<Call> calls_;
    engine::Subscription subscription_;
};

}  // namespace testing_support
