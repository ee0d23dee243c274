/*
 * Builds actions out of other actions: one after another, side by side, repeated, or with their
 * time bent by a curve. Each function works out the new action's duration and keeps a starter,
 * which makes a fresh playback at each start. Updates pass down through the playbacks, which turn
 * the ticks they get into their members' own. A composite takes a member to its full duration
 * before it moves past it and stops it.
 */
#include <algorithm>
#include <numbers>

#include "engine/actions.h"

// A playback may refer to the members that its action holds: the outermost action outlives them all.

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

/// Plays `count` members one after the other, going round the list as often as it takes.
class Series : public Playback {
public:
    Series(const Performer& performer, const std::vector<Action>& members, std::uint64_t count)
        : performer_(performer), members_(members), count_(count) {}

    void begin() {
        if (!current_ && index_ < count_) current_ = member().start(performer_);
    }

    void update(double ticks) override {
        // One update may pass several members: with members of 10 and 20 ticks, an update to 15
        // takes the first to 10 and stops it, then starts the second and takes it to 5.
        for (begin(); current_ && !performer_.stopped; begin()) {
            const double own = ticks - double(startedAt_);
            const Ticks duration = member().duration();
            if (own < double(duration) || index_ + 1 == count_) {
                // An easing may go below 0, which only the first member follows. A later one waits
                // at its start, since those before it have been stopped and don't come back.
                current_->update(index_ == 0 ? own : std::max(own, 0.0));
                return;
            }
            current_->update(double(duration));
            if (performer_.stopped) return;
            current_->stop();
            current_.reset();
            startedAt_ += duration;
            ++index_;
        }
    }

    void stop() override {
        if (current_) current_->stop();
    }

private:
    // Called only while `index_` is below `count_`, which is 0 for an empty sequence, so the
    // remainder is never taken by 0.
    const Action& member() const { return members_[index_ % members_.size()]; }

    Performer performer_;
    const std::vector<Action>& members_;
    std::uint64_t count_;
    std::uint64_t index_ = 0;
    Ticks startedAt_ = 0;
    std::unique_ptr<Playback> current_;
};

// Starts its members at once. Those as long as the whole stay until `stop`, and so follow an
// easing past the end.
class Together : public Playback {
public:
    Together(const Performer& performer, const std::vector<Action>& members, Ticks duration)
        : performer_(performer), members_(members), duration_(duration) {
        for (const Action& member : members) playing_.push_back(member.start(performer));
    }

    void update(double ticks) override {
        for (std::size_t i = 0; i < playing_.size() && !performer_.stopped; ++i) {
            if (!playing_[i]) continue;
            const Ticks duration = members_[i].duration();
            // At 12 ticks, a member of 10 beside one of 20 is updated to 10 and stopped. Its
            // emptied slot keeps it from playing again if an easing takes the time back.
            const bool endsEarly = duration < duration_ && ticks >= double(duration);
            playing_[i]->update(endsEarly ? double(duration) : ticks);
            if (endsEarly && !performer_.stopped) {
                playing_[i]->stop();
                playing_[i].reset();
            }
        }
    }

    void stop() override {
        for (const auto& playback : playing_) {
            if (playback) playback->stop();
        }
    }

private:
    Performer performer_;
    const std::vector<Action>& members_;
    Ticks duration_;
    std::vector<std::unique_ptr<Playback>> playing_;
};

using Curve = std::function<double(double)>;

class Eased : public Playback {
public:
    Eased(std::unique_ptr<Playback> member, Ticks duration, const Curve& curve)
        : member_(std::move(member)), duration_(double(duration)), curve_(curve) {}

    void update(double ticks) override {
        // The ends bypass the curve: an elastic one doesn't start at quite 0, and a duration of 0
        // would divide by 0.
        member_->update(ticks >= duration_ || ticks <= 0 ? std::clamp(ticks, 0.0, duration_)
                                                         : duration_ * curve_(ticks / duration_));
    }
    void stop() override { member_->stop(); }

private:
    std::unique_ptr<Playback> member_;
    double duration_;
    const Curve& curve_;
};

Action ease(Action member, Curve curve) {
    return {member.duration(), [=](const Performer& performer) {
                return std::make_unique<Eased>(member.start(performer), member.duration(), curve);
            }};
}

Curve reversed(Curve curve) {
    return [=](double t) { return 1 - curve(1 - t); };
}

// The curve must be 1 at 1, so that the halves meet at 0.5.
Curve inThenOut(Curve curve) {
    return [=](double t) { return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

constexpr double kOvershoot = 1.70158;  // Goes a tenth of the way too far.

Curve backIn(double overshoot) {
    return [=](double t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

double sineIn(double t) { return 1 - std::cos(t * kPi / 2); }

// `period` is the share of the time that one swing takes; the swings double in size with each
// tenth of the time.
Curve elasticIn(double period) {
    return [=](double t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period); };
}

Action rounds(Action member, std::uint64_t times) {
    // A member that takes no time would make the division below one by 0, and keep an endless
    // `Series` looping within one update.
    if (member.duration() == 0) member = sequence(delay(kFrameSeconds), member);
    const bool isEndless = times > std::uint64_t(kEndless / member.duration());
    return {isEndless ? kEndless : member.duration() * Ticks(times),
            [times, members = std::vector{member}](const Performer& performer) {
                auto series = std::make_unique<Series>(performer, members, times);
                // The first member starts with the action, where a sequence's waits for the first
                // update.
                series->begin();
                return series;
            }};
}

}  // namespace

Action sequence(std::vector<Action> members) {
    Ticks duration = 0;
    // Held at each step, so that endless members don't add up past `kEndless`.
    for (const Action& member : members) duration = std::min(duration + member.duration(), kEndless);
    return {duration, [members = std::move(members)](const Performer& performer) {
                return std::make_unique<Series>(performer, members, members.size());
            }};
}

Action spawn(std::vector<Action> members) {
    Ticks duration = 0;
    for (const Action& member : members) duration = std::max(duration, member.duration());
    return {duration, [duration, members = std::move(members)](const Performer& performer) {
                return std::make_unique<Together>(performer, members, duration);
            }};
}

Action repeat(Action member, std::uint32_t times) { return rounds(std::move(member), times); }

Action forever(Action member) { return rounds(std::move(member), UINT64_MAX); }

Action easeBackIn(Action member) { return ease(std::move(member), backIn(kOvershoot)); }

Action easeBackOut(Action member) { return ease(std::move(member), reversed(backIn(kOvershoot))); }

// `inThenOut` halves the overshoot too: 1.70158 * 1.525 is about 2.595, which goes a fifth too
// far, and so a tenth once halved.
Action easeBackInOut(Action member) { return ease(std::move(member), inThenOut(backIn(kOvershoot * 1.525))); }

Action easeSineIn(Action member) { return ease(std::move(member), sineIn); }

Action easeSineOut(Action member) { return ease(std::move(member), reversed(sineIn)); }

Action easeSineInOut(Action member) { return ease(std::move(member), inThenOut(sineIn)); }

Action easeElasticOut(Action member, float period) { return ease(std::move(member), reversed(elasticIn(period))); }

Action easeElasticInOut(Action member, float period) { return ease(std::move(member), inThenOut(elasticIn(period))); }

}  // namespace engine
