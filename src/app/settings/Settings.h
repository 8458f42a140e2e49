#pragma once

#include "app/settings/LocalStoreManager.h"

/// Every value that the game keeps on the device: `Settings::kLowFrameRate.get()`. The keys are those of stored files
/// and never change, however they are spelt.
namespace Settings {

// Display and sound. The "is_show" switches are set when the player has turned the thing off.
inline constexpr Setting<bool> kLowFrameRate{"is_low_frame_rate"};
inline constexpr Setting<std::string> kLanguage{"last_set_lang"};
inline constexpr Setting<float> kMusicMute{"is_music_mute"};
inline constexpr Setting<float> kEffectMute{"is_effect_mute"};
inline constexpr Setting<bool> kHideBuildingNames{"is_show_buildingname"};
inline constexpr Setting<bool> kHideTaskTag{"is_show_tasktag"};
inline constexpr Setting<bool> kHideBuildingStates{"is_show_buildingstate"};
inline constexpr Setting<bool> kHideFlags{"is_show_flag"};
inline constexpr Setting<bool> kHideTroopPaths{"is_hide_troop_path"};
inline constexpr Setting<int> kSpecialUi{"is_special_ui"};
/// The question before finishing a draft at once for much gold is not asked.
inline constexpr Setting<bool> kNeverShowDraftWarning{"is_never_show_draft_warining"};

// Account and push registration
inline constexpr Setting<SecureString> kPassport{"cached_passport"};
inline constexpr Setting<std::string> kLastServerIp{"last_server_ip"};
inline constexpr Setting<int> kLastServerPort{"last_server_port"};
inline constexpr Setting<std::string> kLastServerId{"last_server_id"};
inline constexpr Setting<std::string> kZKAccount{"cached_zk_account"};
inline constexpr Setting<SecureString> kPushRegisterId{"KEY_REG_ID"};
inline constexpr Setting<int> kPushRegisteredUserId{"KEY_LAST_GCM_REG_UID"};
inline constexpr Setting<int> kUserId{"user_uuid"};
inline constexpr Setting<bool> kGoogleBound{"is_bind_google"};
/// The store's purchases that the server has not answered yet, as a JSON list of {"signedData", "signature"}.
inline constexpr Setting<std::string> kPendingPurchases{"pending_purchase_list"};

// Tutorial and rating prompts
inline constexpr Setting<int> kGuideStep{"save_guide_step"};
inline constexpr Setting<bool> kTutorialFinished{"is_tutotial_finish"};
inline constexpr Setting<bool> kSecondCityGuideShown{"save_guide_second_city"};
inline constexpr Setting<int> kLastLoginCityId{"last_login_city_id"};
inline constexpr Setting<bool> kBattleGuideShown{"save_guide_battle"};
inline constexpr Setting<bool> kScoreFirstStep{"score_first_step"};
inline constexpr Setting<bool> kScoreFirstStepValue{"score_first_step_value", true};
inline constexpr Setting<bool> kScoreSecondStep{"score_second_step"};
inline constexpr Setting<bool> kScoreSecondStepValue{"score_second_step_value", true};
inline constexpr Setting<bool> kScoreThirdStep{"score_third_step"};
inline constexpr Setting<bool> kGovernmentLevelTwoReported{"is_senate_upgrade_to_two"};

// Main screen, shop and chat
inline constexpr Setting<int> kPromotedOfferEnd{"city_top_trig_expire_time"};
inline constexpr Setting<int> kShopPromoteTime{"shop_show_promote_time"};
inline constexpr Setting<int> kShopPromotePrice{"shop_show_promote_price", 499};
inline constexpr Setting<std::string> kShopPromoteIds{"shop_show_promote_id"};
inline constexpr Setting<int> kGoldOfferIcon{"city_top_gold_icon"};
inline constexpr Setting<int> kGoldOfferId{"city_top_gold_id"};
inline constexpr Setting<int> kGoldOfferTime{"city_top_gold_time", -1};
inline constexpr Setting<bool> kRenameOffered{"show_rename_dialog"};
inline constexpr Setting<bool> kAllianceOffered{"show_join_recommend_alliance"};
inline constexpr Setting<bool> kShowTopBarHelp{"is_city_top_show_help", true};
inline constexpr Setting<std::string> kShopCooldowns{"shop_cd_time"};
inline constexpr Setting<bool> kHidePaymentTips{"naver_show_payment_tips"};
inline constexpr Setting<std::string> kDiscountGoodsIds{"shop_discount_gid_list"};
inline constexpr Setting<int> kChatBarChannel{"main_chat_show_channel"};

// Feature screens
inline constexpr Setting<std::string> kPowerMapLayers{"last_power_map_setting", "1,1,1,0,1,1"};
inline constexpr Setting<bool> kShowWorldInfo{"last_set_world_show_info_flag", true};
inline constexpr Setting<bool> kShowWorldLocations{"last_set_world_show_location_flag"};
inline constexpr Setting<std::string> kLastUnionShareText{"last_share_union_content"};
inline constexpr Setting<bool> kMerchantWarningShown{"is_trade_with_merchant"};
inline constexpr Setting<bool> kHideStartTroopTips{"do_not_show_starttroop_tips"};
/// Followed by a city's id.
inline constexpr std::string_view kLastTrainHorsePrefix = "last_train_horse_";

}  // namespace Settings
