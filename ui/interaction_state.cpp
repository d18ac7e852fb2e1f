/*
 * Defines the single shared interaction state, initially with nothing hovered, pressed or
 * selected.
 */
#include "ui/interaction_state.h"

InteractionState gInteraction;
