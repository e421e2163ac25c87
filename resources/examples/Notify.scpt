-- Notify.scpt: a reminder as a timer's action.
-- Copy it into your scripts folder, tick it as a favourite in the Script Manager, then pick it from
-- a timer's action menu (the last segment of the action selector).

display notification "Time to stretch your legs." with title "Quillet"

-- A short pause, then a second reminder in case the first one went unseen.
delay 60
display notification "Still sitting? Stand up for five minutes." with title "Quillet"
log "reminded twice"
