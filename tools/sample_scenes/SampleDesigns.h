#pragma once
// The eight sample scenes the app ships, as data: which background, which
// puppets in which pose, which objects, which balloons. make_sample_scenes
// turns each design into a scene through the app's own Scena and saves it.
//
// Coordinates are scene units of the 1152 x 1536 portrait screen the samples
// are made on. The built-in backgrounds cover it at scale 0.75, which puts
// their floor line near y = 1087.
//
// Sides are as the user sees the finished scene: `screenLeft` is the hand
// or foot that ends up on the left of the screen, after any mirroring.
#include <vector>

namespace samples {

// A limb driven out from its shoulder or hip: towards (dx, dy) on screen,
// to `reach` times the limb's length. A zero reach leaves the limb at rest.
struct Aim {
    double dx = 0, dy = 1, reach = 0;
};

struct PuppetDesign {
    const char* className;
    double x;       // centre of the drawn puppet
    double feetY;   // lowest drawn point (the feet, usually)
    double height;  // drawn height after posing
    bool mirrored = false;
    Aim handLeft{}, handRight{}, footLeft{}, footRight{};
    double headTilt = 0;                                  // degrees, clockwise on screen
    std::vector<std::pair<const char*, int>> variants{};  // group name, variant from 1
    bool customFace = false;                              // the one custom puppet: a face picture on this body
};

// Where an object goes: at (x, y), or at a puppet's joint plus (x, y).
enum class Anchor { Scene, Face, HeadTop, HandLeft, HandRight };

struct ObjectDesign {
    const char* clip;  // below assets/objects, without ".svg"
    double x, y;
    double size;  // the longer side of the drawn object
    Anchor anchor = Anchor::Scene;
    int puppet = -1;  // index into the scene's puppets, for an anchor
    double rotation = 0;
    bool mirrored = false;
};

// A balloon at (x, y) whose tail points at a puppet's face.
struct BalloonDesign {
    const char* text;  // a placeholder, filled at install, or a fixed text
    double x, y;
    int speaker;       // index into the scene's puppets
    int tipo = 1;      // 1 speech, 2 thought, 3 shout, 4 caption
    int sizeText = 2;  // 1..3
};

struct SceneDesign {
    const char* guid;
    const char* background;               // a built-in background's name
    std::vector<PuppetDesign> puppets;    // bottom to top
    std::vector<ObjectDesign> objects;    // above the puppets
    std::vector<BalloonDesign> balloons;  // on top of everything
};

// The custom puppet of the cowboy sample.
inline constexpr const char* kCustomPuppetGuid = "5F2C8A71-D934-4E6B-A0C8-C8125A0C4E11";
inline constexpr double kCustomPuppetTime = 1357000000000;  // its first save, fixed

inline std::vector<SceneDesign> sampleDesigns()
{
    return {
        // A sumo bout: the wrestler means business, the panda would rather hug.
        {"F606663F-F860-B9FD-2B9E-C81257E8D3C8",
         "Sumo ring",
         {{"puppet_sumo",
           350,
           1400,
           800,
           false,
           {0.9, -0.35, 0.85},
           {1, -0.1, 0.9},
           {-0.55, 1, 0.95},
           {0.55, 1, 0.95},
           6,
           {{"espressione", 3}}},
          {"puppet_panda", 835, 1400, 780, true, {}, {}, {}, {}, 0, {{"manodx", 4}}}},
         {{"effects/anger", 40, -60, 140, Anchor::HeadTop, 0},
          {"effects/sweat_drops", 80, -20, 120, Anchor::HeadTop, 1}},
         {{"[SCENA01A]", 310, 300, 0, 3, 2}, {"[SCENA01B]", 860, 400, 1, 1, 2}}},

        // The wedding: she asks for forever, he asks for cake.
        {"FFA16C56-25B6-B053-9B4E-C80F827A413F",
         "park",
         {{"puppet_sposo", 400, 1400, 880}, {"puppet_sposa", 770, 1400, 870, true, {}, {}, {}, {}, 0, {{"manodx", 4}}}},
         {{"effects/hearts", 590, 530, 170}, {"props/balloons", 1050, 600, 330}, {"food/cupcake", 1060, 1330, 150}},
         {{"[SCENA02A]", 840, 250, 1}, {"[SCENA02B]", 320, 330, 0}}},

        // A talent show: the robot was asked to dance.
        {"7B2E94C1-5A3D-48F0-9C6B-C8125A1F0E37",
         "stage",
         {{"puppet_burattina",
           200,
           1400,
           620,
           false,
           {0.55, -0.8, 0.75},
           {0.35, -1, 0.7},
           {},
           {},
           -8,
           {{"espressione", 2}}},
          {"puppet_robot",
           590,
           1340,
           780,
           false,
           {-0.8, -0.9, 0.95},
           {0.85, -0.7, 0.95},
           {-0.15, 1, 0.95},
           {0.9, 0.45, 0.95},
           0,
           {{"espressione", 2}}},
          {"puppet_personaggi5",
           965,
           1400,
           700,
           false,
           {-0.5, -0.3, 0.55},
           {0.25, -1, 0.6},
           {},
           {},
           10,
           {{"espressione", 2}}}},
         {{"effects/dizzy_stars", 0, -40, 210, Anchor::HeadTop, 1},
          {"effects/music_notes", 850, 590, 150},
          {"effects/zap", 380, 780, 130}},
         {{"[SCENA03A]", 300, 330, 0}, {"BEEP BOOP!", 870, 330, 1, 3, 2}}},

        // High noon in the desert: the cowboy against his one rival.
        {"2D8F6A03-E1B7-4C95-8A24-C8125B3D7F19",
         "desert",
         {{"puppet_cowboy",
           380,
           1400,
           920,
           false,
           {-0.25, 1, 0.8},
           {0.5, 0.9, 0.8},
           {-0.3, 1, 0.97},
           {0.3, 1, 0.97},
           0,
           {{"manodx", 3}},
           true}},
         {{"nature/cactus", 880, 1070, 480},
          {"nature/rock", 1030, 1330, 160},
          {"effects/sweat_drop", 150, 40, 80, Anchor::HeadTop, 0}},
         {{"[SCENA04A]", 440, 310, 0}}},

        // A chilly walk in the mountains.
        {"A51C7E28-94D3-4B6A-B0F2-C8125C5E9A44",
         "mountains",
         {{"puppet_skeleton",
           400,
           1390,
           820,
           false,
           {0.85, -0.1, 0.45},
           {-0.85, -0.1, 0.45},
           {0.12, 1, 0.95},
           {-0.12, 1, 0.95},
           -6},
          {"puppet_mummy", 840, 1390, 820, false, {-1, -0.2, 0.92}, {-1, 0.05, 0.92}, {}, {}, -8}},
         {{"effects/motion_lines", -120, 40, 150, Anchor::Face, 0},
          {"nature/cloud", 860, 230, 300},
          {"effects/sweat_drops", 110, -40, 110, Anchor::HeadTop, 0}},
         {{"[SCENA05A]", 380, 330, 0}}},

        // Christmas Eve: somebody found the reindeer's carrot.
        {"6E03B9D4-2F71-4A8C-9D15-C8125D7B2C68",
         "living_room",
         {{"puppet_santaclaus", 400, 1400, 880, false, {-0.3, 1, 0.6}, {1, -0.25, 0.95}, {}, {}, 8, {{"manosx", 3}}},
          {"puppet_baby", 860, 1400, 480, false, {-0.4, -1, 0.9}, {0.7, -0.6, 0.8}, {}, {}, -6}},
         {{"food/carrot", 0, -30, 150, Anchor::HandLeft, 1, -30},
          {"props/gift", 1070, 1330, 190},
          {"effects/question", 130, -30, 120, Anchor::HeadTop, 0}},
         {{"[SCENA06A]", 390, 290, 0}, {"GA GA!", 940, 700, 1, 1, 2}}},

        // The knight arrives at the castle a little late.
        {"C47A1F92-8B5E-4D30-A6E9-C8125E9D4B82",
         "castle",
         {{"puppet_medievalarmor",
           370,
           1400,
           860,
           false,
           {-0.5, 0.7, 0.9},
           {1, -0.15, 0.95},
           {-0.45, 1, 0.95},
           {0.5, 1, 0.95},
           8,
           {{"manosx", 4}}},
          {"puppet_margot", 835, 1400, 780, false, {-0.45, 0.6, 0.5}, {0.45, 0.6, 0.5}, {}, {}, -10, {{"vestito", 3}}}},
         {{"nature/flower", 10, -40, 130, Anchor::HandRight, 0, 20},
          {"props/crown", 0, -60, 120, Anchor::HeadTop, 1},
          {"effects/sparkles", 150, -20, 150, Anchor::Face, 1}},
         {{"[SCENA07A]", 800, 320, 1}}},

        // Maths lesson: one hand up, one head down.
        {"19D6E3B5-7C28-4F41-B3A7-C8125FB16D95",
         "classroom",
         {{"puppet_personaggi4", 265, 1400, 880, false, {}, {0.8, -0.75, 0.95}, {}, {}, 6, {{"manodx", 3}}},
          {"puppet_burattino",
           640,
           1410,
           620,
           false,
           {-0.25, 0.9, 0.6},
           {0.15, -1, 0.95},
           {},
           {},
           -6,
           {{"espressione", 2}}},
          {"puppet_personaggi6", 965, 1410, 600, false, {-0.3, 1, 0.7}, {0.3, 1, 0.7}, {}, {}, 28, {{"vestito", 3}}}},
         {{"effects/zzz", 90, -40, 130, Anchor::HeadTop, 2},
          {"props/books", 1060, 1340, 170},
          {"effects/idea", -120, -30, 110, Anchor::HeadTop, 1}},
         {{"[SCENA08A]", 350, 250, 0}, {"[SCENA08B]", 700, 580, 1}}},
    };
}

}  // namespace samples
