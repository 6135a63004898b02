/*
 * Turns the state's display speed into a pause; values other than 1 and 2 wait shortest.
 */
#include "state/Pacing.h"

#include "state/GameState.h"
#include "platform/Wait.h"

namespace pelto::state {

void StandardPause() {
    const float speed = state().DisplaySpeed;
    platform::Pause(speed == 2 ? 0.9f : speed == 1 ? 0.3f : 0.1f);
}

}  // namespace pelto::state
