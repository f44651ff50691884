// Board-changed signals.
#include "board/BoardSignals.h"

// Process-wide flags with no counting: however often one is raised, a single clear lowers it,
// together with the other three.
bool g_cloud_change_ = false;
bool g_vine_change_ = false;
bool g_discolour_fruit_change_ = false;
bool g_apple_birth_change_ = false;

bool boardSignalRaised() {
    return g_cloud_change_ || g_vine_change_ || g_discolour_fruit_change_ || g_apple_birth_change_;
}

void clearBoardSignals() {
    g_cloud_change_ = g_vine_change_ = g_discolour_fruit_change_ = g_apple_birth_change_ = false;
}
