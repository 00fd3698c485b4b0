// The help viewer on our own pages and on an office's site.
#include "shell/help.h"

#include "support/driver/driver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace ksw::testing {
namespace {

// Runs the help viewer in a test office with one driven user, first on the built-in pages and then
// against a small web server inside the test. open_topic gets the address from help_topic_url and
// opens the viewer there. follow emits the text browser's own link signal, so a viewer window has
// to be open before it is called. office is declared before user because the driver is built on it
// and has to go first.
struct Help : ::testing::Test {
    void open_topic(const QString& subject) {
        user.open([subject](App& app) { webvwr_net_hub(app, help_topic_url(app, subject)); });
    }
    void follow(const QString& link) {
        user.perform([&] { Q_EMIT user.window()->findChild<QTextBrowser*>()->anchorClicked(QUrl(link)); });
    }

    Office office;
    Driver user{office};
};

TEST_F(Help, EveryTopicHasAPageOfOurOwn) {
    for (const auto& [subject, title] : {std::pair{"statutes", "Statute Dates"},
                                         {"naic", "NAIC Numbers"},
                                         {"medpaypip", "Med Pay and PIP"},
                                         {"numerictextfields", "Typing Amounts"},
                                         {"ticklersetup", "Setting Up Ticklers"},
                                         {"scandocs", "Scanned Documents"}}) {
        open_topic(subject);
        user.wait_for_page(title);
        user.close_window();
    }
    user.menu({"About", "Online Help - Installation & Getting Started"});
    user.wait_for_page("Setting up the office");
    follow("naic.html");
    user.wait_for_page("five-digit code");

    Driver elsewhere(office);
    user.click("browser");
    user.wait_for_page("Setting up the office");
}

TEST_F(Help, ASiteIsAskedForTheTopicAndCannotOpenLocalFiles) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost));
    QObject::connect(&site, &QTcpServer::newConnection, [&site] {
        QTcpSocket* client = site.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [client] {
            // peek leaves the bytes in the socket, so a request that arrives in pieces is looked
            // at again on the next signal and readLine below still finds its first line.
            if (!client->peek(client->bytesAvailable()).contains("\r\n\r\n"))
                return;
            // The reply states no length, so closing the connection is what marks the end of the
            // page.
            client->write("HTTP/1.0 200 OK\r\n\r\n<p>You asked: " + client->readLine());
            client->disconnectFromHost();
        });
    });
    const QString address = QString("http://127.0.0.1:%1").arg(site.serverPort());
    user.app().office.set(OfficeSetting::help_site, address);
    user.app().office.set(OfficeSetting::guide_site, address);

    open_topic("naic");
    user.wait_for_page("GET /ksw_net_hub.asp?subject=naic ");
    // Only the second link reaches the desktop: the file address is dropped, and leaflet.pdf is
    // resolved against the site's address.
    follow("file:///private.pdf");
    follow("leaflet.pdf");
    user.close_window();
    user.menu({"About", "Online Help - Installation & Getting Started"});
    EXPECT_EQ(user.desktop.opened,
              QStringList(
                  {address + "/leaflet.pdf", address + "/Kestrowe_Installation_Getting_Started_Guide.pdf"}));

    // Nothing listens on the port any more, so the same topic has to end in the failure page.
    site.close();
    open_topic("naic");
    user.wait_for_page("This page could not be loaded.");
}

} // namespace
} // namespace ksw::testing
