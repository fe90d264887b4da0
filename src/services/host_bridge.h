// The game's calls into its host. A host that lacks a method is not an error: the call is skipped.
#pragma once

namespace zv {

inline constexpr const char* kSharePicture = "Image_Save.png";

inline constexpr const char* kBaseActivity = "com/tovaluk/engine/BaseActivity";

class demoClass {
public:
    static void QZMPromotion_ShowMoreButton();
    static void QZMPromotion_HideMoreButton();
    static void QZMPromotion_ShowHomeScreenPopup(bool show);
    static void getInstance();
    static void My_LanguageCodeIs(int index);
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();

    /// The host finds `kSharePicture` in the writable folder.
    static void Open_Share_Sheet();

    // Hooks for the launch. No host needs them.
    static void LoadQZMPromotion() {}
    static void Initialize_AdmobBanner() {}
};

}  // namespace zv
