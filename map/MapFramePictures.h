/*
 * Names the picture files of the map's frame as compile-time strings and gathers the same names in
 * one table. Code that needs a single picture uses its constant, while code that needs them all
 * walks the table. Being inline, the constants and the table can be included from several source
 * files and still be one object each.
 */
#pragma once

// The small pictures of the bar, the top strip and the party slots that every map builds with.
// The scene takes its names from here and the loading screen decodes the table ahead, so a picture
// added to the frame belongs in both at once.
inline constexpr const char* kMinimapButtonPicture = "map/information/map_button.png";
inline constexpr const char* kBagButtonPicture = "map/information/backpack_button.png";
inline constexpr const char* kMemoButtonPicture = "map/information/bwl_button.png";
inline constexpr const char* kEatButtonPicture = "map/information/eat_button.png";
inline constexpr const char* kArtefactButtonPicture = "map/information/sq_bg.png";
inline constexpr const char* kKeyTopPicture = "map/information/virtual_key_top.png";
inline constexpr const char* kKeyBottomPicture = "map/information/virtual_key_bottom.png";
inline constexpr const char* kKeyLeftPicture = "map/information/virtual_key_left.png";
inline constexpr const char* kKeyRightPicture = "map/information/virtual_key_right.png";
inline constexpr const char* kFoodIconPicture = "map/information/information_info_3.png";
inline constexpr const char* kLightIconPicture = "map/information/information_info_2.png";
inline constexpr const char* kToolIconPicture = "map/information/information_info_1.png";
inline constexpr const char* kHungerBarPicture = "map/information/hunger_ps.png";
// The path must match the file's name letter for letter, so its spelling can change only together
// with the file.
inline constexpr const char* kItemBarPicture = "map/information/infomation_ps.png";
inline constexpr const char* kTopStripPicture = "map/information/information_top_bg_bg.png";
inline constexpr const char* kTopBarPicture = "map/information/top_bg.png";
inline constexpr const char* kShopButtonPicture = "map/information/top_btn_shop.png";
inline constexpr const char* kHonorButtonPicture = "map/information/top_btn_honor.png";
inline constexpr const char* kSoundButtonPicture = "map/information/top_btn_sound_1.png";
// This picture and the next come from the battle folder, so moving or renaming files there affects
// the map's frame too.
inline constexpr const char* kSlotButtonPicture = "battle/people_img/people_btn.png";
inline constexpr const char* kEmptySlotPicture = "battle/people_img/people_img_null.png";
inline constexpr const char* kBloodBarPicture = "map/information/blood_black_ps.png";
inline constexpr const char* kBloodBackBarPicture = "map/information/blood_red_ps.png";
inline constexpr const char* kBloodFramePicture = "map/information/blood_bg1.png";
inline constexpr const char* kBloodBackPicture = "map/information/blood_bg2.png";

// Built from the constants rather than from repeated paths, so a changed path reaches the table by
// itself. A new constant does not: nothing reports one that is left out here. The length follows
// from the list, so no count needs adjusting.
inline constexpr const char* kMapFramePictures[] = {
    kMinimapButtonPicture, kBagButtonPicture,  kMemoButtonPicture,   kEatButtonPicture,   kArtefactButtonPicture,
    kKeyTopPicture,        kKeyBottomPicture,  kKeyLeftPicture,      kKeyRightPicture,    kFoodIconPicture,
    kLightIconPicture,     kToolIconPicture,   kHungerBarPicture,    kItemBarPicture,     kTopStripPicture,
    kTopBarPicture,        kShopButtonPicture, kHonorButtonPicture,  kSoundButtonPicture, kSlotButtonPicture,
    kEmptySlotPicture,     kBloodBarPicture,   kBloodBackBarPicture, kBloodFramePicture,  kBloodBackPicture,
};
