# The ad networks' and the attribution service's account ids and keys are settings of
# the build, empty unless given (cmake -DSTOREGAME_ENGINE_ADS_GAME_ID=...); none is
# written in the sources, and the logs show them masked.
set(STOREGAME_ENGINE_ADS_GAME_ID "" CACHE STRING "Game id of the engine ad network (7 digits)")
set(STOREGAME_MEDIATION_INTERSTITIAL_UNIT "" CACHE STRING "Interstitial ad unit id of the mediation network")
set(STOREGAME_MEDIATION_REWARDED_UNIT "" CACHE STRING "Rewarded ad unit id of the mediation network")
set(STOREGAME_ATTRIBUTION_KEY "" CACHE STRING "Attribution API key (Android and every other platform)")
set(STOREGAME_ATTRIBUTION_IPHONE_KEY "" CACHE STRING "Attribution API key of iPhone builds")
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/AdsSettings.cpp" PROPERTIES COMPILE_DEFINITIONS
  "ADS_ENGINE_GAME_ID=\"${STOREGAME_ENGINE_ADS_GAME_ID}\";ADS_MEDIATION_INTERSTITIAL=\"${STOREGAME_MEDIATION_INTERSTITIAL_UNIT}\";ADS_MEDIATION_REWARDED=\"${STOREGAME_MEDIATION_REWARDED_UNIT}\";ADS_ATTRIBUTION_KEY=\"${STOREGAME_ATTRIBUTION_KEY}\";ADS_ATTRIBUTION_IPHONE_KEY=\"${STOREGAME_ATTRIBUTION_IPHONE_KEY}\"")
