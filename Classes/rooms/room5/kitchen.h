#pragma once

#include "core/particle_setup.h"
#include "rooms/hub/room_hub.h"
#include "rooms/room5/trash.h"

namespace pomvale {

/// The kitchen and the hall, with three doors, a piano, a fish tank and a chore that is done on the spot.
class MainView5 : public RoomHub {
public:
    MainView5();

    void onLeaving() override;

private:
    void update(float seconds) override;
    void onStride(const Stride& stride) override;
    void showTank();

    bool onTap() override;
    bool tapLamp();
    bool tapPiano();
    void Piano_Tap();
    void Stop_Particles();

    bool onDrag(const Touch&) override;
    void onGestureEnd() override { trash.putBack(); }
    void finishTrashChore();

    ParticleSetup* particle_setup;
    Trash trash;
    std::vector<Node*> tankLife;
    std::array<ParticleSystem*, 3> piano_note;
    SoundId pianoTune = 0;
};

}  // namespace pomvale
