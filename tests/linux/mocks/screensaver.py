"""A python3-dbusmock template for the screen saver. Mock.Inhibitions counts those in force."""

import dbusmock

BUS_NAME = 'org.freedesktop.ScreenSaver'
MAIN_OBJ = '/org/freedesktop/ScreenSaver'
MAIN_IFACE = 'org.freedesktop.ScreenSaver'
SYSTEM_BUS = False


def load(mock, _parameters):
    mock.cookies = set()
    mock.last_cookie = 40
    mock.AddMethods(MAIN_IFACE, [
        ('Inhibit', 'ss', 'u', 'self.last_cookie += 1; ret = self.last_cookie; self.cookies.add(ret)'),
        ('UnInhibit', 'u', '', 'self.cookies.remove(args[0])'),
    ])
    mock.AddMethod(dbusmock.MOCK_IFACE, 'Inhibitions', '', 'i', 'ret = len(self.cookies)')
