#pragma once
// The runic machine's placeholder pictures: "Textures/RunicMachine/Fairy", the fairy beside the
// television who kicks it when a video is asked for, in the pickaxes' pixel style, her wand
// tipped with a runic star. Other paths under the folder stay absent.
class RunicMachineArt {
public:
    static constexpr const char* kFolder = "Textures/RunicMachine/";
    static constexpr const char* kFairyPath = "Textures/RunicMachine/Fairy";
    static void Register();
};
