/*
 * Checks the small functions behind sign-in by calling them directly, with no game launched. They
 * cover address validation, the nonce digest, random strings, the choice of form message and the
 * provider identifiers. Where many inputs matter, a table is run in a loop and the input is added
 * to the failure message, so that a failure names its row.
 */
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

#include "services/auth/AuthProvidersManager.h"
#include "services/auth/AuthViews.h"
#include "services/auth/CloudUtils.h"

namespace {

using testing::Each;
using testing::SizeIs;

TEST(CloudUtils, AnAddressIsValidOnlyWhenItIsThePlainAddressAlone) {
    struct Case {
        std::string_view text;
        bool valid;
    };
    for (const Case& c : std::initializer_list<Case>{{"reef@harbour.example", true},
                                                     {"marisol.reef+kelp@sea.example", true},
                                                     {"\"marisol reef\"@sea.example", true},
                                                     {"reef@[127.0.0.1]", true},
                                                     {"reef@harbour", true},
                                                     {"Marisol <reef@harbour.example>", false},
                                                     {"reef@harbour.example ", false},
                                                     {" reef@harbour.example", false},
                                                     {"reef", false},
                                                     {"@harbour.example", false},
                                                     {"reef@", false},
                                                     {"reef..kelp@harbour.example", false},
                                                     {".reef@harbour.example", false},
                                                     {"reef@harbour..example", false},
                                                     {"re ef@harbour.example", false},
                                                     {"reef@har@bour.example", false}}) {
        EXPECT_EQ(CloudUtils::IsValidEmail(c.text), c.valid) << c.text;
    }
}

TEST(CloudUtils, TheNonceDigestIsSha256InLowerCaseHex) {
    // The comparison is between strings, so a correct digest in capitals would fail as well.
    EXPECT_EQ(CloudUtils::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(CloudUtils::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(CloudUtils, ARandomStringHasTheLengthAskedAndOnlyCharactersOfTheSet) {
    // The set holds 64 characters: 10 digits, 25 capitals, 26 small letters and 3 signs.
    constexpr std::string_view kSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    const std::string drawn = CloudUtils::GenerateRandomString(32);
    EXPECT_THAT(drawn, SizeIs(32));
    for (const char c : drawn) EXPECT_NE(kSet.find(c), std::string_view::npos) << c;
    EXPECT_EQ(CloudUtils::GenerateRandomString(1).size(), 1u);
    // Long draws reach well beyond the first handful of characters, and never the missing W.
    const std::string longDraw = CloudUtils::GenerateRandomString(4000);
    // With 64 characters to choose from, 4000 even draws give each about 62 turns, so nearly all
    // should appear. Asking for more than 50 leaves room for chance, yet catches a generator that
    // uses only part of the set.
    EXPECT_GT(std::set<char>(longDraw.begin(), longDraw.end()).size(), 50u);
    EXPECT_EQ(longDraw.find('W'), std::string::npos);
    // Two even draws of 32 characters agree with a chance of 1 in 64 to the power 32, so equal
    // strings mean the generator repeats itself.
    EXPECT_NE(CloudUtils::GenerateRandomString(32), drawn);
}

TEST(CloudUtils, ARandomStringOfNoLengthIsRefused) {
    for (const int length : {0, -3}) {
        try {
            (void)CloudUtils::GenerateRandomString(length);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test by itself.
            ADD_FAILURE() << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
        }
    }
}

// The order is name, empty address, malformed address, password. The second row breaks the name,
// address and password rules at once and still gets the name's message. Where the name isn't asked
// for, its check is skipped and an empty one passes. An empty message means that the form may be
// sent.
TEST(AuthForms, TheFirstFailingFieldNamesTheMessage) {
    struct Case {
        std::string_view name, email, password;
        bool nameAsked;
        std::string_view message;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"", "", "", true, "on_create_account_empty_name"},
             {"", "not-a-mail", "", true, "on_create_account_empty_name"},
             {"Reef", "", "", true, "on_create_account_mail_empty"},
             {"", "", "", false, "on_create_account_mail_empty"},
             {"", "not-a-mail", "", false, "on_create_account_invalid_mail"},
             {"", "reef@harbour.example", "", false, "on_create_account_empty_pass"},
             {"", "reef@harbour.example", "kelp", false, ""},
             {"Reef", "reef@harbour.example", "kelp", true, ""},
         }) {
        // The bars keep the three fields apart in the failure message, where an empty one would
        // otherwise be invisible.
        EXPECT_EQ(FirstFormError(c.name, c.email, c.password, c.nameAsked), c.message)
            << c.name << "|" << c.email << "|" << c.password;
    }
}

TEST(AuthProviders, EachProviderHasItsOwnBackendIdentifier) {
    const AuthProvidersManager providers;
    const auto& ids = providers.Providers();
    ASSERT_THAT(ids, SizeIs(3));
    EXPECT_EQ(ids.at(ProvidersID::Moxley), AuthProvidersManager::MoxleyProviderId());
    EXPECT_EQ(ids.at(ProvidersID::Pippin), AuthProvidersManager::PippinProviderId());
    // A set keeps equal strings once, so two providers sharing an identifier would bring the size
    // below 3.
    const std::set<std::string> distinct{ids.at(ProvidersID::Email), ids.at(ProvidersID::Moxley),
                                         ids.at(ProvidersID::Pippin)};
    EXPECT_THAT(distinct, SizeIs(3));
}

}  // namespace
