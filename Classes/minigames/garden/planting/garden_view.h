#pragma once

#include "minigames/common/bees.h"
#include "minigames/common/mini_game.h"
#include "minigames/garden/planting/garden_layout.h"
#include "minigames/garden/planting/plant.h"
#include "minigames/garden/planting/seed_panel.h"

namespace pomvale {

/// The garden game: rake the leaves off the lawn, dig three holes, sow them, and water them until they bloom.
class GardenView : public MiniGame {
public:
    GardenView();
    void onLeaving() override;

private:
    /// In the order of the steps.
    enum class Tool { None, Rake, Shovel, Seeds, WaterPot };

    /// One of the three places where a flower is grown.
    struct Bed {
        Sprite* hole;
        Sprite* ring;
        Plant plant;
        bool holeDug = false, holeSown = false;
    };

    // garden_view.cpp: the scene and its touches.
    void buildScenery();
    void buildBeds();
    void Create_PlayArea();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override { return leaveToRoom(kGarden); }
    void grabTool();
    void touchEnded();
    void hideRings();

    // steps.cpp: from step to step, and what the steps share.
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void setNewTool();
    void offer(Sprite* tool, const garden_layout::ToolSpot& spot);
    void takeTool();
    void endStep(float secondsToNext);
    void randAppreciation();
    bool playToolSound(std::string_view effect, float seconds);
    void setIsSFX();

    // raking.cpp
    void scatterLeaves();
    void grabRake();
    void dragRake(Vec2 stroke);
    void checkToolDone();
    void finishRaking();

    // digging.cpp
    void grabShovel();
    void dragShovel();
    bool isDigging() const;
    void dig(Bed& bed);
    /// From closed to open.
    static std::vector<std::string> holeFrames();
    void setFawdaParticle();

    // sowing.cpp
    void startSowing();
    void grabPacket();
    void dragPacket();
    void releasePacket();
    void sow(Bed& bed, const SeedPanel::Packet& packet);
    void finishSowing();

    // watering.cpp
    void grabWaterPot();
    void dragWaterPot();
    void releaseWaterPot();
    void GrowthPlant();
    void praiseBloom(const Plant& plant);
    void finishWatering();
    void SetCongo();

    Tool toolInUse = Tool::None;     ///< The step, from its start until the next one's.
    bool stepDone = false;           ///< Its tool can be taken no more.
    Tool selectedTool = Tool::None;  ///< Follows the finger.
    const SeedPanel::Packet* carriedPacket = nullptr;
    SoundId sfxId = 0;

    std::array<Bed, garden_layout::kBeds.size()> beds{};
    std::array<Sprite*, garden_layout::kLeaves.size()> leaves{};
    Bees bees;
    HintAnimation* hintAnimation;
    ParticleSetup* particleSetup;
    ParticleSystem* waterParticle;
    SeedPanel* sidePanel;
    Sprite* hand;
    Sprite* rake;
    Sprite* shovel;
    Sprite* dirtClump;
    Sprite* waterPot;
    Sprite* showerProbe;  ///< An unseen hit box, where the water lands.
};

}  // namespace pomvale
