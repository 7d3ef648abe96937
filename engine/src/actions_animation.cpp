#include "engine/actions_animation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/director.h"
#include "engine/sprite.h"

namespace engine {

namespace {

class Animate final : public FiniteTimeAction {
public:
    explicit Animate(Animation animation)
        : FiniteTimeAction(animation.delayPerFrame * double(animation.frames.size())),
          animation_(std::move(animation)) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        shown_ = kNothing;
        sprite_ = animation_.frames.empty() ? nullptr : dynamic_cast<Sprite*>(target);
        if (!sprite_) return;
        if (animation_.restoreOriginalFrame) {
            original_ = sprite_->texture();
            originalRect_ = sprite_->textureRect();
        }
        // Every picture is in the cache before the first shows, so that a file is never
        // opened in the middle of the animation.
        TextureCache& cache = Director::instance().textureCache();
        for (std::size_t i = 1; i < animation_.frames.size(); ++i) cache.load(animation_.frames[i]);
        showFrame(0);
    }

    void update(double t) override {
        if (!sprite_) return;
        if (t >= 1.0 && animation_.restoreOriginalFrame) {
            restoreOriginal();
            return;
        }
        const long last = long(animation_.frames.size()) - 1;
        const double delay = animation_.delayPerFrame;
        const long frame = delay > 0 ? long(std::floor((t * duration() + kTimeEpsilon) / delay)) : last;
        showFrame(std::clamp(frame, 0L, last));
    }

    void stop() override {
        if (sprite_ && animation_.restoreOriginalFrame) restoreOriginal();
        sprite_ = nullptr;
        original_.reset();
        FiniteTimeAction::stop();
    }

    ActionPtr clone() const override { return std::make_unique<Animate>(animation_); }

private:
    static constexpr long kNothing = -1;   // no frame set since the start
    static constexpr long kOriginal = -2;  // the picture from before is back

    // Loads only on a change of frame, so a step in between costs no look-up.
    void showFrame(long frame) {
        if (frame == shown_) return;
        sprite_->setTexture(animation_.frames[std::size_t(frame)]);
        shown_ = frame;
    }
    void restoreOriginal() {
        if (shown_ < 0) return;
        sprite_->setTexture(original_);
        sprite_->setTextureRect(originalRect_);
        shown_ = kOriginal;
    }

    Animation animation_;
    Sprite* sprite_ = nullptr;
    std::shared_ptr<Texture> original_;
    Rect originalRect_;
    long shown_ = kNothing;
};

}  // namespace

ActionPtr animate(Animation animation) { return std::make_unique<Animate>(std::move(animation)); }

}  // namespace engine
