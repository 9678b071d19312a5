"""A python3-dbusmock template for GeoClue. With the parameter "refuse" it denies the app access."""

import dbus
import dbusmock

BUS_NAME = 'org.freedesktop.GeoClue2'
MAIN_OBJ = '/org/freedesktop/GeoClue2/Manager'
MAIN_IFACE = 'org.freedesktop.GeoClue2.Manager'
SYSTEM_BUS = True

CLIENT_OBJ = '/org/freedesktop/GeoClue2/Client/1'
CLIENT_IFACE = 'org.freedesktop.GeoClue2.Client'


def start(client):
    if client.refuses or not client.Get(CLIENT_IFACE, 'DesktopId'):
        raise dbus.exceptions.DBusException('disallowed', name='org.freedesktop.DBus.Error.AccessDenied')
    client.Set(CLIENT_IFACE, 'Active', True)


def stop(client):
    client.Set(CLIENT_IFACE, 'Active', False)


def load(mock, parameters):
    mock.moves = 0
    mock.AddMethod(MAIN_IFACE, 'GetClient', '', 'o', f'ret = "{CLIENT_OBJ}"')
    properties = {'DesktopId': '', 'Active': False,
                  'RequestedAccuracyLevel': dbus.UInt32(0), 'TimeThreshold': dbus.UInt32(0)}
    mock.AddObject(CLIENT_OBJ, CLIENT_IFACE, properties,
                   [('Start', '', '', 'self.start(self)'), ('Stop', '', '', 'self.stop(self)')])
    client = dbusmock.get_object(CLIENT_OBJ)
    client.start, client.stop, client.refuses = start, stop, parameters.get('refuse', False)


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature='', out_signature='')
def Allow(_self):
    dbusmock.get_object(CLIENT_OBJ).refuses = False


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature='a{sv}', out_signature='')
def Move(self, location):
    self.moves += 1
    path = f'{CLIENT_OBJ}/Location/{self.moves}'
    self.AddObject(path, 'org.freedesktop.GeoClue2.Location', location, [])
    dbusmock.get_object(CLIENT_OBJ).EmitSignal(CLIENT_IFACE, 'LocationUpdated', 'oo', ['/', path])
