/*
 * Checks the donation list of a developed city: how it is dealt, how a donation is paid for and
 * counted, and how the list is dealt afresh by time, by gems or by goods. The tests compare deals
 * by their sets of task ids. Payments are checked by reading the balance before and after, through
 * the same messages that a client uses.
 */
#include <set>

#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// The donationType under which the amount owned of a resource is asked for.
constexpr int kResources = 4;

class SandboxDonations : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }

    // A set leaves the order out, so two deals count as different when at least one task differs.
    static std::set<int> idsOf(const Json::Value& list) {
        std::set<int> ids;
        for (const Json::Value& task : list) ids.insert(task["id"].asInt());
        return ids;
    }
    /// The first resource task of a list; the developed city can pay for it.
    static Json::Value resourceTask(const Json::Value& list) {
        for (const Json::Value& task : list) {
            if (task.isMember("resList")) return task;
        }
        // A null value tells the caller that this deal has no resource task.
        return {};
    }
};

TEST_F(SandboxDonations, TheListIsDealtByKindAndLevelAndAgainAtItsTime) {
    const Json::Value reply = get("Donation.getUserDonationList");
    const Json::Value& list = reply["donationList"];
    ASSERT_EQ(list.size(), 5u);
    for (const Json::Value& task : list) {
        EXPECT_GE(task["group"].asInt(), 0);
        EXPECT_LE(task["group"].asInt(), 4);
        EXPECT_EQ(task["rewardList"].size(), 2u);
    }
    EXPECT_EQ(reply["donationTotalCount"], 10);
    EXPECT_EQ(reply["donationInfo"]["count"], 0);
    const Json::Int64 refresh = reply["donationInfo"]["refreshTime"].asInt64();
    EXPECT_GT(refresh, kStartTime);
    EXPECT_EQ(idsOf(get("Donation.getUserDonationList")["donationList"]), idsOf(list)) << "the same until its time";

    // The wait ends on the refresh time with nothing added, so the new deal must be due at that
    // very time.
    pass(static_cast<int>(refresh - kStartTime));
    const Json::Value again = get("Donation.getUserDonationList");
    EXPECT_NE(idsOf(again["donationList"]), idsOf(list));
    EXPECT_GT(again["donationInfo"]["refreshTime"].asInt64(), refresh);
}

TEST_F(SandboxDonations, ADonationTakesThePaymentCountsAndIsDoneOnce) {
    Json::Value task;
    // A deal may lack a resource task, so the list is refreshed until one turns up, at most 20
    // times. The condition works because resourceTask() returns null when it finds none.
    for (int deal = 0; deal < 20 && task.isNull(); ++deal)
        task = resourceTask(get("Donation.refreshDonation", {{"refreshType", 1}})["donationList"]);
    ASSERT_FALSE(task.isNull()) << "some deal holds a resource task";
    const int type = task["resList"][0]["type"].asInt();
    const int owned =
        get("Donation.getDonationOwner", {{"typeId", type}, {"donationType", kResources}, {"cityId", 0}})["count"]
            .asInt();
    // Without enough of the resource, the donation below could not show an exact payment.
    ASSERT_GE(owned, task["resList"][0]["count"].asInt());

    const Json::Value done = get("Donation.doDonation", {{"donationId", task["id"]}, {"cityId", 0}});
    // One of the ten donations is used up, so 10 - 1 = 9 are left.
    EXPECT_EQ(done["leftDonationCount"], 9);
    EXPECT_EQ(done["rewardList"].size(), 2u);
    const int after =
        get("Donation.getDonationOwner", {{"typeId", type}, {"donationType", kResources}, {"cityId", 0}})["count"]
            .asInt();
    EXPECT_EQ(after, owned - task["resList"][0]["count"].asInt());
    // Repeating the same id must be refused, and the count of 1 read next shows that the refusal
    // was not counted.
    EXPECT_EQ(refusal("Donation.doDonation", {{"donationId", task["id"]}, {"cityId", 0}}), Code::NotAllowed);
    EXPECT_EQ(get("Donation.getUserDonationList")["donationInfo"]["count"], 1);
}

TEST_F(SandboxDonations, RefreshesTakeGemsOrTheWrit) {
    // A further login is the way to read the current gems, here and after the refresh.
    const int money = login()["user"]["money"].asInt();
    const Json::Value first = get("Donation.getUserDonationList");
    const Json::Value paid = get("Donation.refreshDonation", {{"refreshType", 1}});
    EXPECT_EQ(paid["refreshType"], 1);
    EXPECT_NE(idsOf(paid["donationList"]), idsOf(first["donationList"]));
    // The price is the one that the list announced before the refresh, not a figure fixed in the
    // test.
    EXPECT_EQ(login()["user"]["money"].asInt(), money - first["freshTypeAdvanceMoney"].asInt());

    // Buying and using are one request, so its reply holds the goods' id together with the newly
    // dealt list.
    const Json::Value bought =
        get("Shop.buyGoodsAndUse", {{"id", 50}, {"count", 1}, {"buyType", 1}, {"cityId", 0}, {"hid", 0}});
    EXPECT_EQ(bought["gid"], 50);
    EXPECT_TRUE(bought.isMember("refreshTime"));
    EXPECT_NE(idsOf(bought["donationList"]), idsOf(paid["donationList"]));
}

}  // namespace
}  // namespace sandbox
