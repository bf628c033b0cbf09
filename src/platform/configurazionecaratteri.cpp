/*
 * Starts fontconfig's initialisation on a thread, joined at destruction.
 */
#include "configurazionecaratteri.h"

#include <fontconfig/fontconfig.h>

ConfigurazioneCaratteri::ConfigurazioneCaratteri() : lettura([] { FcInit(); }) {}

ConfigurazioneCaratteri::~ConfigurazioneCaratteri()
{
    lettura.join();
}
