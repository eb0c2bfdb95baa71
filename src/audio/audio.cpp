/*
 * Silent implementations: both entry points take their arguments and do nothing.
 */
#include "audio/audio.h"

void playEffect(GameState&, const std::string&) {}
void updateMusic(GameState&) {}
