#pragma once

// Every name key the catalogues hand out, in one place. A character's key picks its voices and
// pictures; a monster's key names its figure files under "battle/monster_action/" and its death
// sound. Several catalogue entries share a key where they show the same character or figure.
// Code that needs to tell monsters apart tests their ids, not these words.
namespace catalog::key {

// Characters, by roster base. Bases 32, 38 and 39 carry the keys of bases 12, 37 and 35, and
// base 16 carries the key of base 1 except at grades 1 to 5.
inline constexpr char juese01[] = "juese01";
inline constexpr char juese02[] = "juese02";
inline constexpr char juese03[] = "juese03";
inline constexpr char juese04[] = "juese04";
inline constexpr char juese05[] = "juese05";
inline constexpr char juese06[] = "juese06";
inline constexpr char juese07[] = "juese07";
inline constexpr char juese08[] = "juese08";
inline constexpr char juese09[] = "juese09";
inline constexpr char juese10[] = "juese10";
inline constexpr char juese11[] = "juese11";
inline constexpr char juese12[] = "juese12";
inline constexpr char juese13[] = "juese13";
inline constexpr char juese14[] = "juese14";
inline constexpr char juese15[] = "juese15";
inline constexpr char juese16[] = "juese16";
inline constexpr char juese17[] = "juese17";
inline constexpr char juese18[] = "juese18";
inline constexpr char juese19[] = "juese19";
inline constexpr char juese20[] = "juese20";
inline constexpr char juese21[] = "juese21";
inline constexpr char juese22[] = "juese22";
inline constexpr char juese23[] = "juese23";
inline constexpr char juese24[] = "juese24";
inline constexpr char juese25[] = "juese25";
inline constexpr char juese26[] = "juese26";
inline constexpr char juese28[] = "juese28";
inline constexpr char juese29[] = "juese29";
inline constexpr char juese30[] = "juese30";
inline constexpr char juese31[] = "juese31";
inline constexpr char juese33[] = "juese33";
inline constexpr char juese34[] = "juese34";
inline constexpr char juese35[] = "juese35";
inline constexpr char juese36[] = "juese36";
inline constexpr char juese37[] = "juese37";

// Monster figures.
inline constexpr char baimaozongzi[] = "baimaozongzi";
inline constexpr char chigu[] = "chigu";
inline constexpr char dunbing[] = "dunbing";
inline constexpr char duyanlangwang[] = "duyanlangwang";
inline constexpr char fangshi[] = "fangshi";
inline constexpr char gebing[] = "gebing";
inline constexpr char honghou[] = "honghou";
inline constexpr char hsbsc[] = "hsbsc";
inline constexpr char jiangling[] = "jiangling";
inline constexpr char jianbing[] = "jianbing";
inline constexpr char jinren[] = "jinren";
inline constexpr char juxie[] = "juxie";
inline constexpr char kouzhonghou[] = "kouzhonghou";
inline constexpr char liuchiwugong[] = "liuchiwugong";
inline constexpr char nubing[] = "nubing";
inline constexpr char nvgui[] = "nvgui";
inline constexpr char qianzuyouyanlong[] = "qianzuyouyanlong";
inline constexpr char qingyanhushi[] = "qingyanhushi";
inline constexpr char renmianniao[] = "renmianniao";
inline constexpr char renmianzhu[] = "renmianzhu";
inline constexpr char renxiong[] = "renxiong";
inline constexpr char shimianhou[] = "shimianhou";
inline constexpr char shirenhua[] = "shirenhua";
inline constexpr char shishigou[] = "shishigou";
inline constexpr char sipiao[] = "sipiao";
inline constexpr char tengren[] = "tengren";
inline constexpr char vrewvr23123[] = "vrewvr23123";
inline constexpr char xueshi[] = "xueshi";
inline constexpr char zhulianbianfu[] = "zhulianbianfu";
// Monsters 144, 232, 309, 320, 509 and 519.
inline constexpr char zhujiuyin[] = "zhujiuyin";
// Monsters 22, 40, 157, 202, 505, 515, 701, 710, 906 and 915.
inline constexpr char heimaozongzi[] = "heimaozongzi";
// Monsters 25, 31, 161 and 324.
inline constexpr char yinbing[] = "yinbing";
// Monsters 153, 204, 208, 305, 508, 518, 702, 711 and 921.
inline constexpr char jiutoushe[] = "jiutoushe";
// Monsters 155, 164, 175 to 178, 410, 420, 708, 717 and 923.
inline constexpr char shugui[] = "shugui";
// Monster 159.
inline constexpr char shiwang[] = "shiwang";
// Monsters 181, 808, 817, 909 and 918.
inline constexpr char mojiang[] = "mojiang";
// Monster 222.
inline constexpr char guhuo[] = "guhuo";
// Monsters 301, 312, 319, 403, 413, 705, 714 and 920.
inline constexpr char tongren[] = "tongren";
// Monsters 326, 332, 333 and 919.
inline constexpr char muzhu[] = "muzhu";
// Monsters 334 to 341, 907 and 916.
inline constexpr char yinhun[] = "yinhun";

}  // namespace catalog::key
