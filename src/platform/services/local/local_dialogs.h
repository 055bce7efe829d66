#pragma once

// The services whose whole local form is one small dialog.

#include <vector>

#include "platform/services/consent.h"
#include "platform/services/links.h"
#include "platform/services/review.h"

namespace platform {

class LocalReview final : public Review {
public:
    /// For tools: every request fails, as on a device without a store.
    void SetFailing(bool isFailing) { _isFailing = isFailing; }

    std::shared_ptr<const ReviewStep> Request() override { return FinishNextFrame(!_isFailing); }
    std::shared_ptr<const ReviewStep> Launch(const ReviewStep* request) override;
    void Run(Phase phase) override;

private:
    std::shared_ptr<const ReviewStep> FinishNextFrame(bool succeeds);

    std::vector<std::pair<std::shared_ptr<ReviewStep>, bool>> _finishing;
    std::shared_ptr<ReviewStep> _launched;
    bool _isFailing = false;
};

class LocalConsent final : public Consent {
public:
    bool IsInConsentRegion() const override { return true; }
    void ShowSettings() override;
    bool AllowsAnalytics() const override;
};

class LocalLinks final : public Links {
public:
    explicit LocalLinks(bool hasBrowser) : _hasBrowser(hasBrowser) {}
    void Open(std::string_view address) override;

private:
    bool _hasBrowser;
};

}  // namespace platform
